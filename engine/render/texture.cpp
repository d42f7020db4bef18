#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {

namespace {

uint64_t nextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

uint8_t channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

struct LoadedSprites {
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> byPath;
};

LoadedSprites& loadedSprites() {
    static LoadedSprites sprites;
    return sprites;
}

}  // namespace

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Rgba8 Rgba8::from(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      id_(nextTextureId()),
      pixels_(static_cast<size_t>(width_) * height_) {}

Rgba8 Texture::sample(float u, float v) const {
    const int x = std::clamp(static_cast<int>(u * width_), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>((1.0f - v) * height_), 0, height_ - 1);
    return pixels_[index(x, y)];
}

std::shared_ptr<Texture> Texture::loadFile(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(reinterpret_cast<const Rgba8*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch),
                    rgba->w, texture->mutableData() + texture->index(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::shared_ptr<const Texture> TextureLibrary::sprite(std::string_view resourcePath) {
    auto& sprites = loadedSprites().byPath;
    if (auto it = sprites.find(resourcePath); it != sprites.end()) return it->second;
    const std::filesystem::path file = Resources::locate(ResourceKind::Sprite, resourcePath);
    std::shared_ptr<const Texture> texture = file.empty() ? nullptr : Texture::loadFile(file.c_str());
    if (!texture) Log::error("no sprite \"" + std::string(resourcePath) + "\" (looked for " + file.string() + ")");
    sprites.emplace(std::string(resourcePath), texture);
    return texture;
}

void TextureLibrary::clear() { loadedSprites().byPath.clear(); }

}  // namespace engine
