// Map logic: what a UI image and a sprite that takes no part in physics cost a frame, per
// object, against the trivial component of the core loop's frame (one field touched), with the
// physics system running as it does in the game; and the real "Map" frame, nothing drawn.
#include <string>

#include "bench/bench_support.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

constexpr int kObjects = 2000;
constexpr int kBodies = 10;  // a few bodies, as a scene has, so the physics sync has work

// As small as a component gets: the reference of the core loop's frame benchmark.
class Ticker : public engine::Component {
public:
    void update() override { ++ticks; }
    long ticks = 0;
};

class World {
public:
    World() {
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject* object = scene().createObject("Body" + std::to_string(i));
            object->transform().setLocalPosition({static_cast<float>(i) * 2.0f, 50.0f, 0});
            object->addComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            object->addComponent<engine::BoxCollider2D>();
        }
    }
    engine::Scene& scene() { return engine_.scene(); }
    void settle() { engine_.runFrames(2); }
    void frame() { engine_.runFrame(); }

private:
    engine::HeadlessPlatform platform_;
    engine::Engine engine_{platform_, nullptr, nullptr};
    engine::PhysicsSystem physics_{engine_};
};

// The core loop's reference world: nothing but tickers.
class Tickers {
public:
    Tickers() {
        for (int i = 0; i < kObjects; ++i)
            engine_.scene().createObject("Object" + std::to_string(i))->addComponent<Ticker>();
        engine_.runFrame();
    }
    void frame() { engine_.runFrame(); }

private:
    engine::HeadlessPlatform platform_;
    engine::Engine engine_{platform_, nullptr, nullptr};
};

// Images three levels under a canvas, as the map's panels hold them.
void addImages(World& world) {
    engine::GameObject* canvas = world.scene().createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    engine::GameObject* panel = world.scene().createObject("Panel", canvas);
    engine::GameObject* row = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        if (i % 10 == 0) row = world.scene().createObject("Row", panel);
        world.scene().createObject("Image" + std::to_string(i), row)->addComponent<engine::Image>();
    }
}

void addSprites(World& world) {
    for (int i = 0; i < kObjects; ++i) {
        engine::GameObject* object = world.scene().createObject("Sprite" + std::to_string(i));
        object->addComponent<engine::SpriteRenderer>()->sprite = engine::Sprite("fixture/sheep");
    }
}

void BM_UiImageOverTrivialComponent(benchmark::State& state) {
    bench::useBuiltAssets();
    World images;
    addImages(images);
    images.settle();
    Tickers tickers;
    bench::compareInTurn(state, [&] { images.frame(); }, [&] { tickers.frame(); }, kObjects, kObjects);
}
BENCHMARK(BM_UiImageOverTrivialComponent)->Unit(benchmark::kMicrosecond);

void BM_SpriteOverTrivialComponent(benchmark::State& state) {
    bench::useBuiltAssets();
    World sprites;
    addSprites(sprites);
    sprites.settle();
    Tickers tickers;
    bench::compareInTurn(state, [&] { sprites.frame(); }, [&] { tickers.frame(); }, kObjects, kObjects);
}
BENCHMARK(BM_SpriteOverTrivialComponent)->Unit(benchmark::kMicrosecond);

// The real map, nothing drawn, against the frame budget.
void BM_MapFrameNotDrawn(benchmark::State& state) {
    bench::GameRun run(engine::HeadlessPlatform::kDefaultScreen, false);
    run.load("Map");
    double ms = 0;
    for (auto _ : state) ms += bench::millisecondsOf([&] { run.frame(); });
    bench::reportBudgetShare(state, ms / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MapFrameNotDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
