/*
 * Hands out SDL textures for CPU pictures and for lines of text, making one on first request and
 * returning the kept one afterwards. Pictures are found by texture id, text by font, size and
 * line, and a request stamps its entry with the caller's frame number. The forget calls compare
 * those stamps with a cutoff and destroy what is older. The cache owns what it returns: a pointer
 * is good only until its entry is forgotten or replaced, or the cache goes.
 */
#include "engine/render/renderer_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/fonts.h"
#include "engine/render/texture.h"

namespace engine {

// Has to run while the renderer still exists, because SDL_DestroyRenderer frees the renderer's
// textures itself.
RendererCache::~RendererCache() {
    for (auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture.texture);
}

SDL_Texture* RendererCache::upload(const Texture& texture, long frame, bool halfIsEnough) {
    Upload& entry = uploads_[texture.id()];
    if (entry.texture && entry.half && !halfIsEnough) {  // now drawn larger: the whole picture from here on
        SDL_DestroyTexture(entry.texture);
        entry = {};
    }
    if (!entry.texture) {
        // Null for a picture that changes, which is then uploaded whole even when drawn small.
        const Texture* half = halfIsEnough ? texture.halfSize() : nullptr;
        const Texture& shown = half ? *half : texture;
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          texture.changes() ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                          shown.width(), shown.height());
        if (!entry.texture) {
            if (!reportedFailure_) Log::error(std::string("cannot make a texture: ") + SDL_GetError());
            reportedFailure_ = true;
            // The lookup above has already made an entry, so a failure takes it out again; the
            // next request tries afresh.
            uploads_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.half = half != nullptr;
    }
    if (entry.version != texture.version()) {
        const Texture& shown = entry.half ? *texture.halfSize() : texture;
        SDL_UpdateTexture(entry.texture, nullptr, shown.data(), shown.width() * static_cast<int>(sizeof(Rgba8)));
        entry.version = texture.version();
    }
    entry.lastUsed = frame;
    return entry.texture;
}

RendererCache::TextTexture RendererCache::text(const std::string& font, int pixelSize, const std::string& line,
                                               long frame) {
    RenderedText& entry = texts_[{font, pixelSize, line}];
    entry.lastUsed = frame;
    // An empty line keeps an entry without a texture; a line that failed to render is tried again
    // on the next call.
    if (entry.texture.texture || line.empty()) return entry.texture;
    TTF_Font* ttf = Fonts::get(font, pixelSize);
    SDL_Surface* glyphs = ttf ? TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (!glyphs) return entry.texture;
    entry.texture = {SDL_CreateTextureFromSurface(renderer_, glyphs), glyphs->w, glyphs->h};
    SDL_FreeSurface(glyphs);
    if (entry.texture.texture) SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
    return entry.texture;
}

void RendererCache::forgetUnused(long frame) {
    // In frame 1000 this frees pictures last used before frame 700 and text last used before frame
    // 900.
    forgetUsedBefore(frame - kUnusedTextureFrames, frame - kUnusedTextFrames);
}

void RendererCache::forgetNotUsedIn(long frame) { forgetUsedBefore(frame, frame); }

void RendererCache::forgetUsedBefore(long textureFrame, long textFrame) {
    std::erase_if(uploads_, [textureFrame](auto& item) {
        if (item.second.lastUsed >= textureFrame) return false;
        SDL_DestroyTexture(item.second.texture);
        return true;
    });
    std::erase_if(texts_, [textFrame](auto& item) {
        if (item.second.lastUsed >= textFrame) return false;
        SDL_DestroyTexture(item.second.texture.texture);
        return true;
    });
}

}  // namespace engine
