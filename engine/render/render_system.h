#pragma once
// Draws the scene once a frame (after lateUpdate, before onPostRender): every enabled camera
// in increasing depth, each showing the renderables on its culling mask in drawing order
// (sorting order, then farther z first, then creation order), into its render texture or the
// screen. It also maps world points to screen pixels for scenario scripts, through the main
// camera. With no output attached nothing is drawn, and nothing here needs a window.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/drawn_frame.h"
#include "engine/render/frame_output.h"
#include "engine/render/mask_composites.h"
#include "engine/render/renderer_cache.h"
#include "engine/script/scenario_script.h"

namespace engine {

class Camera;
class Renderable;
class RenderTexture;
class Scene;

class RenderSystem : public PointerMapping {
public:
    RenderSystem();
    ~RenderSystem() override;

    // The output frames go to; nullptr draws nothing.
    void setOutput(FrameOutput* output);
    FrameOutput* output() const { return output_; }
    // Asks for the next frame to be drawn even by an output that draws only on request.
    void requestFrame() { frameRequested_ = true; }
    // Called after each drawn frame, before it is shown (screenshots read it back here).
    using FrameObserver = std::function<void(SDL_Renderer*, const SDL_Rect& viewport)>;
    void setFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

    void render() override;
    void endFrame() override;
    void sceneLoaded(const std::string& name) override;
    bool changedScreen() const override { return drewThisFrame_; }
    std::optional<Vec2> worldToScreen(Vec3 world) const override;

    // The renderables a camera shows, in drawing order.
    static std::vector<Renderable*> drawOrder(const Camera& camera, const Scene& scene);
    // Clears (as the camera says) and draws one camera through a renderer whose output is the
    // camera's pixel size (the current viewport).
    void drawCamera(const Camera& camera, RendererCache& cache);

private:
    // A software renderer over a render texture's pixels, made when a camera first draws into it.
    struct TextureTarget {
        std::weak_ptr<RenderTexture> texture;
        SDL_Surface* surface = nullptr;
        SDL_Renderer* renderer = nullptr;
        std::unique_ptr<RendererCache> cache;
        ~TextureTarget();
    };
    // The output's picture, kept between frames so a frame draws only what changed on it.
    struct KeptPicture {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* renderer = nullptr;
        int width = 0, height = 0;
        bool fits(SDL_Renderer* r, const SDL_Rect& viewport) const {
            return texture && renderer == r && width == viewport.w && height == viewport.h;
        }
    };

    // Draws latest_: the given blocks of the screen, or all of it.
    void drawFrame(std::optional<std::vector<PixelRect>> blocks);
    // The screen passes, limited to the blocks, into whatever the renderer draws into now.
    void drawScreenPasses(SDL_Renderer* renderer, const std::vector<PixelRect>& blocks);
    // The kept picture for a window of this size, made when needed; nullptr when the renderer
    // cannot keep one.
    SDL_Texture* keptPicture(SDL_Renderer* renderer, const SDL_Rect& viewport);
    void dropKeptPicture();
    void drawIntoTexture(const Camera& camera, const std::vector<Renderable*>& shown);
    RendererCache& screenCache(SDL_Renderer* renderer);

    FrameOutput* output_ = nullptr;
    bool frameRequested_ = false;
    bool drewThisFrame_ = false;
    FrameObserver observer_;
    std::unique_ptr<RendererCache> screenCache_;
    std::map<uint64_t, std::unique_ptr<TextureTarget>> textureTargets_;
    MaskComposites masks_;
    DrawnFrame shown_;   // the frame on the screen
    DrawnFrame latest_;  // the frame this one would draw
    bool sceneChanged_ = false;  // the first frame drawn after a load lets the old art go
    KeptPicture kept_;
};

}  // namespace engine
