// Frame cost of the renderer: a busy scene (500 sprites, 50 texts, a rope of 40 jointed links) at
// the default window size,
// drawn by the software renderer (the slowest path the game must run on) and not drawn at all
// (headless runs without screenshots), plus one stroke of the shearing mask.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/platform/sdl/offscreen_output.h"
#include "engine/render/camera.h"
#include "engine/render/mask_composites.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace {

using namespace engine;

constexpr Vec2 kWindow{1366, 768};
constexpr int kSprites = 500;
constexpr int kTexts = 50;
constexpr int kRopeLinks = 40;
constexpr float kLinkLength = 0.2f;
const char* const kArt[] = {"fixture/sheep", "fixture/tree", "fixture/cloud", "fixture/grass_tile"};

// Benchmarks run from build/bench, beside the built assets in build/assets.
void useBuiltAssets() {
    if (!std::getenv("WOOLROAD_ASSETS"))
        Resources::setRoot(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets");
}

// The busy scene, built once per benchmark run.
class BusyScene {
public:
    explicit BusyScene(bool drawn) : platform_(kWindow), engine_(platform_, nullptr, nullptr), physics_(engine_) {
        useBuiltAssets();
        if (drawn) {
            output_ = OffscreenOutput::open(kWindow);
            renderSystem_.setOutput(output_.get());
        }
        engine_.addSystem(renderSystem_);
        Scene& scene = engine_.scene();
        GameObject* cameraObject = scene.createObject("Main Camera");
        cameraObject->setTag(Camera::kMainCameraTag);
        cameraObject->transform().setLocalPosition({0, 0, -10});
        cameraObject->addComponent<Camera>();
        Random random(7);
        for (int i = 0; i < kSprites; ++i) {
            GameObject* object = scene.createObject("Sprite" + std::to_string(i));
            object->transform().setLocalPosition(
                {random.range(-13.0f, 13.0f), random.range(-7.0f, 7.0f), random.range(0.0f, 5.0f)});
            object->transform().setLocalScale({0.5f, 0.5f, 1});
            auto* sprite = object->addComponent<SpriteRenderer>();
            sprite->sprite = Sprite(kArt[i % 4]);
            sprite->sortingOrder = random.range(0, 4);
        }
        for (int i = 0; i < kTexts; ++i) {
            GameObject* object = scene.createObject("Text" + std::to_string(i));
            object->transform().setLocalPosition({random.range(-12.0f, 12.0f), random.range(-7.0f, 7.0f), 0});
            auto* text = object->addComponent<TextMesh>();
            text->text = "Yarn " + std::to_string(i);
            text->fontSize = 40;
            text->sortingOrder = 5;
        }
        hangRope(scene);
    }
    ~BusyScene() { renderSystem_.setOutput(nullptr); }

    // A rope hanging from a fixed point, each link held to the one above by a distance joint.
    void hangRope(Scene& scene) {
        Rigidbody2D* above = nullptr;
        for (int i = 0; i < kRopeLinks; ++i) {
            GameObject* link = scene.createObject("Link" + std::to_string(i));
            link->transform().setLocalPosition({kLinkLength * static_cast<float>(i), 6.0f, 0});
            auto* body = link->addComponent<Rigidbody2D>();
            body->bodyType = i == 0 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
            if (above) {
                auto* joint = link->addComponent<DistanceJoint2D>();
                joint->connectedBody = above;
                joint->autoConfigureDistance = false;
                joint->distance = kLinkLength;
            }
            above = body;
        }
    }

    void frame() {
        renderSystem_.requestFrame();
        engine_.runFrame();
    }

private:
    HeadlessPlatform platform_;
    std::unique_ptr<OffscreenOutput> output_;
    Engine engine_;
    PhysicsSystem physics_;
    RenderSystem renderSystem_;
};

void BM_BusyFrameSoftwareRendered(benchmark::State& state) {
    BusyScene scene(true);
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_BusyFrameSoftwareRendered)->Unit(benchmark::kMillisecond);

void BM_BusyFrameNotRendered(benchmark::State& state) {
    BusyScene scene(false);
    for (auto _ : state) scene.frame();
}
BENCHMARK(BM_BusyFrameNotRendered)->Unit(benchmark::kMicrosecond);

// One frame of shearing: a stamp into a screen-sized mask, then the wool recomposited.
void BM_MaskStampAndComposite(benchmark::State& state) {
    RenderTexture mask(2732, 1536);
    mask.clear(Color::clear());
    Material brush;
    auto stamp = std::make_shared<RenderTexture>(128, 128);
    stamp->clear({1, 1, 1, 0.5f});
    brush.setTexture(Material::kMainTex, stamp);
    RenderTexture wool(1024, 1024);
    wool.clear(Color::white());
    MaskComposites composites;
    long frame = 0;
    for (auto _ : state) {
        mask.drawQuad(brush, {0.4f, 0.4f, 0.125f, 0.125f});
        benchmark::DoNotOptimize(composites.composite(wool, mask, ++frame).data());
    }
}
BENCHMARK(BM_MaskStampAndComposite)->Unit(benchmark::kMillisecond);

}  // namespace
