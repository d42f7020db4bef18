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

// Fewer unchanged back layers than this are drawn as they are: a snapshot would not pay for its copy.
constexpr size_t kMinSnapshotLayers = 4;

void clearCamera(const Camera& camera, SDL_Renderer* renderer) {
    if (camera.clearFlags != ClearFlags::SolidColor) return;
    const Vec2 pixels = camera.pixelSize();
    const SDL_Rect whole{0, 0, static_cast<int>(pixels.x), static_cast<int>(pixels.y)};
    fillWith(renderer, camera.backgroundColor, &whole);
}

std::vector<Camera*> camerasByDepth(const Scene& scene) {
    std::vector<Camera*> cameras;
    scene.forEachLiveInFamily(kCameraFamily, [&](Component& c) { cameras.push_back(static_cast<Camera*>(&c)); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

RenderSystem::TextureTarget::~TextureTarget() {
    cache.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() { dropSnapshot(); }

void RenderSystem::setOutput(FrameOutput* output) {
    dropSnapshot();
    screenCache_.reset();
    output_ = output;
}

void RenderSystem::dropSnapshot() {
    if (snapshot_.texture) SDL_DestroyTexture(snapshot_.texture);
    snapshot_ = Snapshot{};
    lastPass_ = PassPrint{};
}

std::vector<Renderable*> RenderSystem::drawOrder(const Camera& camera, const Scene& scene) {
    std::vector<Renderable*> shown;
    scene.forEachLiveInFamily(kRenderableFamily, [&](Component& c) {
        if (camera.draws(c.gameObject().layer())) shown.push_back(static_cast<Renderable*>(&c));
    });
    struct Key {
        int sortingOrder;
        float z;
        uint64_t creation;
    };
    std::vector<std::pair<Key, Renderable*>> keyed;
    keyed.reserve(shown.size());
    for (Renderable* r : shown)
        keyed.push_back({{r->drawingOrder(), r->transform().position().z, r->creationOrder()}, r});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first.sortingOrder != b.first.sortingOrder) return a.first.sortingOrder < b.first.sortingOrder;
        if (a.first.z != b.first.z) return a.first.z > b.first.z;  // farther first
        return a.first.creation < b.first.creation;
    });
    for (size_t i = 0; i < keyed.size(); ++i) shown[i] = keyed[i].second;
    return shown;
}

void RenderSystem::drawCamera(const Camera& camera, RendererCache& cache) {
    clearCamera(camera, cache.renderer());
    SDL_SetRenderDrawBlendMode(cache.renderer(), SDL_BLENDMODE_BLEND);
    SdlDrawContext context(cache, masks_, camera, Engine::frameCount());
    for (Renderable* r : drawOrder(camera, camera.scene())) r->draw(context);
}

void RenderSystem::drawScreenCamera(const Camera& camera, RendererCache& cache, bool first) {
    if (!first || camera.clearFlags != ClearFlags::SolidColor) return drawCamera(camera, cache);
    const std::vector<Renderable*> shown = drawOrder(camera, camera.scene());
    PassPrint now;
    now.print.addCamera(camera);
    FrameFingerprint::Recorder recorder(now.print, camera);
    for (Renderable* r : shown) {
        r->draw(recorder);
        now.ends.push_back(now.print.size());
    }
    SDL_Renderer* renderer = cache.renderer();
    const SDL_Rect viewport = output_->viewport();
    SdlDrawContext context(cache, masks_, camera, Engine::frameCount());
    auto drawLayers = [&](size_t from, size_t to) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (size_t i = from; i < to; ++i) shown[i]->draw(context);
    };
    const bool fits = snapshot_.texture && snapshot_.renderer == renderer && snapshot_.width == viewport.w &&
                      snapshot_.height == viewport.h;
    const size_t kept = snapshot_.drawn;
    size_t from = 0;
    if (fits && kept > 0 && kept <= now.ends.size() && now.ends[kept - 1] == snapshot_.printLength &&
        now.print.samePrefix(snapshot_.print, snapshot_.printLength)) {
        SDL_RenderCopy(renderer, snapshot_.texture, nullptr, nullptr);  // the back layers, as they were
        from = kept;
    } else {
        // The back layers that stood still since the last frame drawn become the new snapshot.
        const size_t same = now.print.commonLength(lastPass_.print);
        size_t still = 0;
        while (still < now.ends.size() && still < lastPass_.ends.size() && now.ends[still] == lastPass_.ends[still] &&
               now.ends[still] <= same)
            ++still;
        if (still >= kMinSnapshotLayers && !fits) {
            dropSnapshot();
            SDL_Window* window = SDL_RenderGetWindow(renderer);
            const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
            snapshot_.texture = format == SDL_PIXELFORMAT_UNKNOWN
                                    ? nullptr
                                    : SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, viewport.w,
                                                        viewport.h);
            if (snapshot_.texture) SDL_SetTextureBlendMode(snapshot_.texture, SDL_BLENDMODE_NONE);
            snapshot_.renderer = renderer;
            snapshot_.width = viewport.w;
            snapshot_.height = viewport.h;
        }
        if (still >= kMinSnapshotLayers && snapshot_.texture && SDL_SetRenderTarget(renderer, snapshot_.texture) == 0) {
            clearCamera(camera, renderer);
            drawLayers(0, still);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderSetViewport(renderer, &viewport);
            SDL_RenderCopy(renderer, snapshot_.texture, nullptr, nullptr);
            snapshot_.print = now.print;
            snapshot_.printLength = now.ends[still - 1];
            snapshot_.drawn = still;
            from = still;
        } else {
            snapshot_.drawn = 0;
            clearCamera(camera, renderer);
        }
    }
    drawLayers(from, shown.size());
    lastPass_ = std::move(now);
}

void RenderSystem::render() {
    if (!output_) return;
    const bool asked = std::exchange(frameRequested_, false);
    if (output_->drawsEveryFrame()) {
        // A window keeps showing its last frame: one that would look the same is not drawn again.
        const bool lost = output_->contentLost();
        takeFingerprint();
        const bool same = latest_ == shown_;
        std::swap(latest_, shown_);
        if (same && !lost && !asked) return;
    } else if (!asked) {
        return;
    }
    drawFrame();
}

void RenderSystem::takeFingerprint() {
    latest_.clear();
    const SDL_Rect viewport = output_->viewport();
    latest_.addViewport(viewport.x, viewport.y, viewport.w, viewport.h);
    for (Camera* camera : camerasByDepth(Engine::get().scene())) {
        latest_.addCamera(*camera);
        FrameFingerprint::Recorder recorder(latest_, *camera);
        for (Renderable* r : drawOrder(*camera, camera->scene())) r->draw(recorder);
    }
}

// Pictures only the scene before showed are let go: the decoded ones at once, the uploaded
// ones once the new scene has been drawn and shown what it needs.
void RenderSystem::sceneLoaded(const std::string& /*name*/) {
    TextureLibrary::forgetUnused();
    sceneChanged_ = true;
}

void RenderSystem::drawFrame() {
    SDL_Renderer* renderer = output_->renderer();
    SDL_RenderSetViewport(renderer, nullptr);
    fillWith(renderer, Color::black(), nullptr);  // the bars around a letterboxed view
    const SDL_Rect viewport = output_->viewport();
    SDL_RenderSetViewport(renderer, &viewport);
    bool firstOnScreen = true;
    for (Camera* camera : camerasByDepth(Engine::get().scene())) {
        if (camera->targetTexture) {
            drawIntoTexture(*camera);
        } else {
            drawScreenCamera(*camera, screenCache(renderer), firstOnScreen);
            firstOnScreen = false;
        }
    }
    if (observer_) observer_(renderer, viewport);
    output_->present();
    if (std::exchange(sceneChanged_, false)) {
        const long frame = Engine::frameCount();
        if (screenCache_) screenCache_->forgetNotUsedIn(frame);
        for (auto& [id, target] : textureTargets_)
            if (target->cache) target->cache->forgetNotUsedIn(frame);
    }
}

RendererCache& RenderSystem::screenCache(SDL_Renderer* renderer) {
    if (!screenCache_ || screenCache_->renderer() != renderer) screenCache_ = std::make_unique<RendererCache>(renderer);
    return *screenCache_;
}

void RenderSystem::drawIntoTexture(const Camera& camera) {
    RenderTexture& texture = *camera.targetTexture;
    if (camera.clearFlags == ClearFlags::SolidColor) texture.clear(camera.backgroundColor);
    const std::vector<Renderable*> shown = drawOrder(camera, camera.scene());
    if (shown.empty()) return;  // a mask camera only stamps, in its onPostRender
    auto& target = textureTargets_[texture.id()];
    if (!target) {
        target = std::make_unique<TextureTarget>();
        target->texture = camera.targetTexture;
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
    SDL_RenderFlush(target->renderer);
    texture.markChanged();
}

void RenderSystem::endFrame() {
    const long frame = Engine::frameCount();
    if (screenCache_) screenCache_->forgetUnused(frame);
    masks_.forgetUnused(frame);
    std::erase_if(textureTargets_, [](const auto& item) { return item.second->texture.expired(); });
    for (auto& [id, target] : textureTargets_)
        if (target->cache) target->cache->forgetUnused(frame);
}

std::optional<Vec2> RenderSystem::worldToScreen(Vec3 world) const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(world).xy();
}

}  // namespace engine
