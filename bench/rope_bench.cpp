// Frame cost of the spinning workshop: the real "Rope" scene with its rope grown to 41 hanging
// segments while a finger keeps turning the wheel, with logic and physics only (headless, no
// pictures) and drawn by the software renderer at the default window size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/offscreen_output.h"
#include "engine/prefs/preferences_store.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/game_components.h"
#include "game/rope/rope_creator.h"

namespace {

using namespace engine;

constexpr Vec2 kWindow{1366, 768};
constexpr int kSegments = 41;
constexpr Vec2 kWheel{-4.0f, 0.2f};  // as the scene places it
constexpr float kFingerRadius = 1.8f;
constexpr float kDegreesPerFrame = 10.8f;  // one and a half turns a second

// Benchmarks run from build/bench, beside the built assets in build/assets.
void useBuiltAssets() {
    if (!std::getenv("WOOLROAD_ASSETS"))
        Resources::setRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
}

class Workshop {
public:
    explicit Workshop(bool drawn)
        : store_(PreferencesStore::open(storeFile())),
          platform_(kWindow),
          engine_(platform_, store_.get(), &library_),
          physics_(engine_),
          audio_(engine_) {
        useBuiltAssets();
        registerEngineComponents(Registry::global());
        game::registerGameComponents(Registry::global());
        std::vector<LoadProblem> problems;
        library_.load(Resources::root(), problems);
        if (drawn) {
            output_ = OffscreenOutput::open(kWindow);
            renderSystem_.setOutput(output_.get());
        }
        engine_.addSystem(renderSystem_);
        engine_.loadSceneNow("Rope");
        engine_.runFrame();
        growRope();
        touch(&HeadlessPlatform::pointerDown);
    }
    ~Workshop() {
        renderSystem_.setOutput(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(storeFile().parent_path(), ignored);
    }

    // The finger goes on round the wheel the other way, which whirrs but grows nothing, so the
    // rope keeps its 41 segments.
    void frame() {
        angle_ += kDegreesPerFrame;
        touch(&HeadlessPlatform::pointerMove);
        renderSystem_.requestFrame();
        engine_.runFrame();
    }

private:
    static std::filesystem::path storeFile() {
        return std::filesystem::temp_directory_path() / ("woolroad-rope-bench-" + std::to_string(::getpid())) /
               "prefs.db";
    }

    // 41 segments, one a frame, then a second for the rope to settle; the bar is stretched by one
    // so that the last segment does not end the spinning.
    void growRope() {
        auto* creator = engine_.scene().findComponent<game::RopeCreator>("Main Camera");
        creator->barIndexMax = kSegments;
        for (int i = 0; i < kSegments; ++i) {
            creator->distance = 2.0f;
            engine_.runFrame();
        }
        engine_.runFrames(50);
    }

    void touch(void (HeadlessPlatform::*action)(int, Vec2)) {
        const float r = angle_ / 57.29578f;
        const Vec2 world = kWheel + Vec2{std::cos(r), std::sin(r)} * kFingerRadius;
        (platform_.*action)(Input::kPrimaryPointer, Camera::main()->worldToScreenPoint(world).xy());
    }

    std::unique_ptr<PreferencesStore> store_;
    HeadlessPlatform platform_;
    SceneLibrary library_;
    std::unique_ptr<OffscreenOutput> output_;
    Engine engine_;
    PhysicsSystem physics_;
    AudioSystem audio_;
    RenderSystem renderSystem_;
    float angle_ = 90.0f;
};

void BM_RopeFrameNotRendered(benchmark::State& state) {
    Workshop workshop(false);
    for (auto _ : state) workshop.frame();
}
BENCHMARK(BM_RopeFrameNotRendered)->Unit(benchmark::kMicrosecond);

void BM_RopeFrameSoftwareRendered(benchmark::State& state) {
    Workshop workshop(true);
    for (auto _ : state) workshop.frame();
}
BENCHMARK(BM_RopeFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

}  // namespace
