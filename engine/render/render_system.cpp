/*
 * Turns the scene's cameras into pictures, redrawing only what changed where it can. render()
 * records the coming frame in latest_, compares it with shown_ to get the damaged blocks, and
 * passes them to drawFrame(), which runs the texture passes, then the screen passes, then the
 * observer and present(). After a draw the two records swap. The screen cache and the kept picture
 * each belong to one SDL renderer and are replaced when it changes. setOutput() has to come before
 * any drawing, and endFrame() trims the caches.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderable.h"
#include "engine/render/sdl_draw_context.h"

namespace engine {

namespace {

// Blending is off during the fill so the colour replaces what is there, alpha included.
// SDL_RenderClear ignores viewport and clip, while SDL_RenderFillRect obeys both, so a null area
// wipes the whole target and a given one stays inside the current block.
void fillWith(SDL_Renderer* renderer, const Color& color, const SDL_Rect* area) {
    const Rgba8 c = Rgba8::from(color);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    if (area)
        SDL_RenderFillRect(renderer, area);
    else
        SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Black around a letterboxed view (and under it).
void fillBars(SDL_Renderer* renderer) {
    SDL_RenderSetViewport(renderer, nullptr);
    fillWith(renderer, Color::black(), nullptr);
}

// Cameras with other clear flags leave the earlier picture under them. The explicit rectangle
// keeps the fill within the viewport and clip.
void clearCamera(const Camera& camera, SDL_Renderer* renderer) {
    if (camera.clearFlags != ClearFlags::SolidColor) return;
    const Vec2 pixels = camera.pixelSize();
    const SDL_Rect whole{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    fillWith(renderer, camera.backgroundColor, &whole);
}

}  // namespace

// The surface outlives the renderer that draws on it. Either pointer may be null after a failed
// creation, and freeing the surface leaves the pixels alone, as they belong to the render texture.
RenderSystem::TextureTarget::~TextureTarget() {
    cache.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() { dropKeptPicture(); }

// The old output's renderer must still exist here, because the kept texture and the cached ones
// were made by it.
void RenderSystem::setOutput(FrameOutput* output) {
    dropKeptPicture();
    screenCache_.reset();
    output_ = output;
}

// shown_ is reset with the picture: comparing against a frame that is no longer held would leave
// stale areas undrawn.
void RenderSystem::dropKeptPicture() {
    if (kept_.texture) SDL_DestroyTexture(kept_.texture);
    kept_ = KeptPicture{};
    shown_ = DrawnFrame{};
}

std::vector<Renderable*> RenderSystem::drawOrder(const Camera& camera, const Scene& scene) {
    std::vector<Renderable*> shown;
    scene.forEachLiveInFamily(kRenderableFamily, [&](Component& c) {
        if (camera.draws(c.gameObject().layer())) shown.push_back(static_cast<Renderable*>(&c));
    });
    // Keys are read once per renderable rather than at every comparison, where drawingOrder()
    // would be a virtual call each time.
    struct Key {
        int sortingOrder;
        float z;
        uint64_t creation;
    };
    std::vector<std::pair<Key, Renderable*>> keyed;
    keyed.reserve(shown.size());
    for (Renderable* r : shown)
        keyed.push_back({{r->drawingOrder(), r->transform().position().z, r->creationOrder()}, r});
    // With (order, z) of (1, 9), (0, 2) and (0, 5), the result is (0, 5), (0, 2), (1, 9). The
    // creation number settles equal pairs, since std::sort does not keep their order.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.sortingOrder != b.first.sortingOrder) return a.first.sortingOrder < b.first.sortingOrder;
        if (a.first.z != b.first.z) return a.first.z > b.first.z;  // farther first
        return a.first.creation < b.first.creation;
    });
    for (size_t i = 0; i < keyed.size(); ++i) shown[i] = keyed[i].second;
    return shown;
}

// Draws directly, without the frame records, blocks or kept picture that render() works with.
void RenderSystem::drawCamera(const Camera& camera, RendererCache& cache) {
    clearCamera(camera, cache.renderer());
    SDL_SetRenderDrawBlendMode(cache.renderer(), SDL_BLENDMODE_BLEND);
    SdlDrawContext context(cache, masks_, camera, Engine::frameCount());
    for (Renderable* r : drawOrder(camera, camera.scene())) r->draw(context);
}

void RenderSystem::render() {
    drewThisFrame_ = false;
    if (!output_) return;
    // The request is used up here even if the output draws every frame, so it counts for one frame
    // only.
    const bool asked = std::exchange(frameRequested_, false);
    const bool window = output_->drawsEveryFrame();
    if (!window && !asked) return;
    // The picture shown last is kept: only what would look different is drawn again, and a
    // window whose picture would not change draws nothing.
    const bool lost = output_->contentLost();
    latest_.record(Engine::get().scene(), output_->viewport());
    std::optional<std::vector<PixelRect>> blocks = latest_.damageSince(shown_);
    // No value means the whole frame; an empty list means nothing changed. After a scene load
    // everything is redrawn, so that the caches see all the art the new scene shows before
    // drawFrame() drops the rest.
    if (lost || sceneChanged_) blocks.reset();
    // A requested frame goes on even without damage, so the observer and present() still run.
    if (blocks && blocks->empty() && !asked) return;
    drawFrame(blocks);
    drewThisFrame_ = true;
    // latest_ now holds the older frame, which the next record() replaces. Returning early above
    // skips the swap, so shown_ keeps matching the screen.
    std::swap(latest_, shown_);
}

// Pictures only the scene before showed are let go: the decoded ones at once, the uploaded
// ones once the new scene has been drawn and shown what it needs.
void RenderSystem::sceneLoaded(const std::string& /*name*/) {
    TextureLibrary::forgetUnused();
    // Stays set until a frame is really drawn, however many render() calls return early before
    // that.
    sceneChanged_ = true;
}

void RenderSystem::drawFrame(std::optional<std::vector<PixelRect>> blocks) {
    SDL_Renderer* renderer = output_->renderer();
    const SDL_Rect viewport = output_->viewport();
    // Texture passes go first, so screen items that show a render texture get this frame's pixels.
    // They are drawn in full, whatever the blocks say.
    for (const DrawnFrame::Pass& pass : latest_.passes()) {
        if (!pass.intoTexture) continue;
        std::vector<Renderable*> shown;
        for (size_t i = pass.firstItem; i < pass.endItem; ++i) shown.push_back(latest_.items()[i].renderable);
        drawIntoTexture(*pass.camera, shown);
    }
    const std::vector<PixelRect> everything{{0, 0, viewport.w, viewport.h}};
    if (output_->keepsPicture()) {
        // The output still holds the last frame: the changed blocks are drawn straight into it.
        if (!blocks) fillBars(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        drawScreenPasses(renderer, blocks ? *blocks : everything);
    } else {
        // The changed blocks are drawn into the kept picture, which is then shown whole; without
        // one (a renderer that cannot keep it) the whole frame is drawn afresh.
        if (!kept_.fits(renderer, viewport)) blocks.reset();  // a new picture holds nothing yet
        SDL_Texture* kept = keptPicture(renderer, viewport);
        // The kept picture has the viewport's size with its origin at 0, so block coordinates hold
        // in it unchanged.
        if (kept && SDL_SetRenderTarget(renderer, kept) == 0) {
            drawScreenPasses(renderer, blocks ? *blocks : everything);
            SDL_SetRenderTarget(renderer, nullptr);
        } else {
            kept = nullptr;
        }
        fillBars(renderer);
        SDL_RenderSetViewport(renderer, &viewport);
        if (kept)
            SDL_RenderCopy(renderer, kept, nullptr, nullptr);
        else
            drawScreenPasses(renderer, everything);
    }
    // The observer has to run before present(), after which SDL no longer guarantees the back
    // buffer's contents.
    if (observer_) observer_(renderer, viewport);
    output_->present();
    if (std::exchange(sceneChanged_, false)) {
        const long frame = Engine::frameCount();
        if (screenCache_) screenCache_->forgetNotUsedIn(frame);
        for (auto& [id, target] : textureTargets_)
            if (target->cache) target->cache->forgetNotUsedIn(frame);
    }
}

// Passes are the outer loop so that a later camera lands on top of an earlier one within each
// block. An item that spans two blocks is drawn once for each, clipped differently.
void RenderSystem::drawScreenPasses(SDL_Renderer* renderer, const std::vector<PixelRect>& blocks) {
    RendererCache& cache = screenCache(renderer);
    const SDL_Rect viewport = output_->viewport();
    for (const DrawnFrame::Pass& pass : latest_.passes()) {
        if (pass.intoTexture) continue;
        SdlDrawContext context(cache, masks_, *pass.camera, Engine::frameCount());
        for (const PixelRect& block : blocks) {
            // Block ends are exclusive: {10, 20, 42, 36} becomes a clip at (10, 20), 32 wide and
            // 16 high.
            const SDL_Rect clip{block.x0, block.y0, block.x1 - block.x0, block.y1 - block.y0};
            // A whole frame is drawn unclipped: SDL's software renderer draws clipped sprites slowly.
            const bool whole = block == PixelRect{0, 0, viewport.w, viewport.h};
            SDL_RenderSetClipRect(renderer, whole ? nullptr : &clip);
            context.limitTo(block);
            clearCamera(*pass.camera, renderer);
            // Needed as well as the reset in fillWith(), because clearCamera() may return without
            // filling.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            for (size_t i = pass.firstItem; i < pass.endItem; ++i) {
                const DrawnFrame::Item& item = latest_.items()[i];
                if (item.touched.touches(block)) item.renderable->draw(context);
            }
        }
    }
    // The clip stays on the renderer until changed, so the last block would otherwise cut later
    // drawing.
    SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Texture* RenderSystem::keptPicture(SDL_Renderer* renderer, const SDL_Rect& viewport) {
    if (kept_.fits(renderer, viewport)) return kept_.texture;
    if (kept_.texture) SDL_DestroyTexture(kept_.texture);
    // The size and renderer are noted before the texture exists. While it is null, fits() stays
    // false, so each later frame is drawn whole and creation is tried again.
    kept_ = KeptPicture{nullptr, renderer, viewport.w, viewport.h};
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
    if (format == SDL_PIXELFORMAT_UNKNOWN) return nullptr;
    kept_.texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
    // The picture is copied as it is; its alpha must not blend it with the black beneath.
    if (kept_.texture) SDL_SetTextureBlendMode(kept_.texture, SDL_BLENDMODE_NONE);
    return kept_.texture;
}

RendererCache& RenderSystem::screenCache(SDL_Renderer* renderer) {
    if (!screenCache_ || screenCache_->renderer() != renderer) screenCache_ = std::make_unique<RendererCache>(renderer);
    return *screenCache_;
}

void RenderSystem::drawIntoTexture(const Camera& camera, const std::vector<Renderable*>& shown) {
    RenderTexture& texture = *camera.targetTexture;
    if (camera.clearFlags == ClearFlags::SolidColor) texture.clear(camera.backgroundColor);
    if (shown.empty()) return;  // a mask camera only stamps, in its onPostRender
    auto& target = textureTargets_[texture.id()];
    // A failed target stays in the map without a cache, so later frames return quietly below
    // instead of logging again.
    if (!target) {
        target = std::make_unique<TextureTarget>();
        target->texture = camera.targetTexture;
        // The surface borrows the texture's pixels instead of copying them, so that buffer must
        // not move while the target exists.
        target->surface =
            SDL_CreateRGBSurfaceWithFormatFrom(texture.writablePixels(), texture.width(), texture.height(), 32,
                                               texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
        target->renderer = target->surface ? SDL_CreateSoftwareRenderer(target->surface) : nullptr;
        if (!target->renderer) {
            Log::error(std::string("cannot draw into a render texture: ") + SDL_GetError());
            return;
        }
        target->cache = std::make_unique<RendererCache>(target->renderer);
    }
    if (!target->cache) return;
    // clearing was done on the pixels; the camera draws over them
    SdlDrawContext context(*target->cache, masks_, camera, Engine::frameCount());
    SDL_SetRenderDrawBlendMode(target->renderer, SDL_BLENDMODE_BLEND);
    for (Renderable* r : shown) r->draw(context);
    // SDL may queue draw calls, so they are carried out before the texture is marked as changed
    // and its pixels are read.
    SDL_RenderFlush(target->renderer);
    texture.markChanged();
}

void RenderSystem::endFrame() {
    // What has gone unused for seconds is looked for twice a second, not on every frame.
    constexpr long kForgetEveryFrames = 25;
    const long frame = Engine::frameCount();
    if (frame % kForgetEveryFrames != 0) return;
    if (screenCache_) screenCache_->forgetUnused(frame);
    masks_.forgetUnused(frame);
    // Targets of vanished textures go before the loop, which then trims only the remaining ones.
    std::erase_if(textureTargets_, [](const auto& item) { return item.second->texture.expired(); });
    for (auto& [id, target] : textureTargets_)
        if (target->cache) target->cache->forgetUnused(frame);
}

// Gives no value without a main camera; the depth part of the screen point is dropped.
std::optional<Vec2> RenderSystem::worldToScreen(Vec3 world) const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(world).xy();
}

}  // namespace engine
