#pragma once
// Saves DIR/NNN-<scene>.png once each loaded scene has settled: the frame drawn a second after
// the load, or, when the scene is left (or the run ends) sooner, the last frame kept before.
// While a picture is due it keeps every tenth frame and the settling one, and asks the render
// system for just those, so a headless run draws (slowly, in software) only a few frames a scene.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"

namespace engine {

class Screenshots : public EngineSystem {
public:
    static constexpr double kSettleSeconds = 1.0;
    static constexpr int kKeepEveryFrames = 10;  // how stale the picture of a scene left early may be

    Screenshots(RenderSystem& renderSystem, std::filesystem::path folder);
    ~Screenshots() override;  // saves a picture still due

    void sceneLoaded(const std::string& name) override;
    void endFrame() override;

    int saved() const { return saved_; }

private:
    struct Due {
        std::string scene;
        int number = 0;
    };

    static constexpr double kClockSlack = 1e-6;  // scene time is a sum of frame times

    void keepNextFrame();
    void keep(SDL_Renderer* renderer, const SDL_Rect& viewport);
    void saveDue();

    RenderSystem& renderSystem_;
    std::filesystem::path folder_;
    std::optional<Due> due_;
    bool keepNext_ = false;  // the next drawn frame is read back
    int framesSinceKept_ = 0;
    double lastSceneTime_ = 0.0;   // at the previous frame's end, to foresee the settling frame
    double keptSceneTime_ = -1.0;  // when the kept frame was drawn
    int loads_ = 0;
    int saved_ = 0;
    // The newest frame of the due scene, as RGBA rows from the top.
    std::vector<uint8_t> frame_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
};

}  // namespace engine
