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

#include "engine/render/frame_fingerprint.h"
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

    void drawFrame();
    // The first camera on the screen, through its snapshot when it has one that still holds.
    void drawScreenCamera(const Camera& camera, RendererCache& cache, bool first);
    void dropSnapshot();
    // What this frame would draw, into latest_.
    void takeFingerprint();
    void drawIntoTexture(const Camera& camera);
    RendererCache& screenCache(SDL_Renderer* renderer);

    FrameOutput* output_ = nullptr;
    bool frameRequested_ = false;
    FrameObserver observer_;
    std::unique_ptr<RendererCache> screenCache_;
    std::map<uint64_t, std::unique_ptr<TextureTarget>> textureTargets_;
    MaskComposites masks_;
    FrameFingerprint shown_;   // of the frame on the screen
    FrameFingerprint latest_;  // of the frame this one would draw
    bool sceneChanged_ = false;  // the first frame drawn after a load lets the old art go

    // The pixels of the first screen camera after its clear and its first `drawn` renderables,
    // kept while they draw the same, so a frame whose back layers stand still starts from a copy
    // of them. `print` records what they drew.
    struct Snapshot {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* renderer = nullptr;
        int width = 0, height = 0;
        FrameFingerprint print;
        size_t printLength = 0;
        size_t drawn = 0;
    };
    // One camera pass: what it drew, and where each renderable's record ends.
    struct PassPrint {
        FrameFingerprint print;
        std::vector<size_t> ends;
    };
    Snapshot snapshot_;
    PassPrint lastPass_;
};

}  // namespace engine
