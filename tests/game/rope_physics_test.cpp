// The workshop's own rope, in the real scene: it must hang believably however the wheel is
// turned, on a steady 50 fps and on a slow device that catches up eight physics steps a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/io/resources.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/rope/rope_creator.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

constexpr engine::Vec2 kWheel{-4.0f, 0.2f};  // as the scene places it
constexpr float kFingerRadius = 1.8f;
constexpr engine::Vec2 kView{13.66f, 7.68f};  // half the 16:9 view
// Units a second: under half a pixel a frame in a 1366 x 768 window (50 pixels a unit), too
// little for the eye to see.
constexpr float kStill = 0.5f;

class RopePhysicsTest : public testing::ScenePlayTest {
protected:
    void SetUp() override {
        std::vector<engine::LoadProblem> problems;
        library.load(engine::Resources::root(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front().text();
    }

    void touch(void (engine::HeadlessPlatform::*action)(int, engine::Vec2), float degrees) {
        const float r = degrees / 57.29578f;
        const engine::Vec2 world = kWheel + engine::Vec2{std::cos(r), std::sin(r)} * kFingerRadius;
        (platform.*action)(engine::Input::kPrimaryPointer, engine::Camera::main()->worldToScreenPoint(world).xy());
    }

    std::vector<engine::GameObject*> segments() {
        std::vector<engine::GameObject*> all;
        engine::GameObject* ropes = object("AllRopes");
        for (size_t i = 0; ropes && i < ropes->childCount(); ++i) all.push_back(ropes->child(i));
        return all;
    }
    bool allFinite() {
        for (engine::GameObject* s : segments()) {
            const engine::Vec3 p = s->transform().position();
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        }
        return true;
    }
    bool allInView() {
        for (engine::GameObject* s : segments()) {
            const engine::Vec3 p = s->transform().position();
            if (std::abs(p.x) > kView.x || std::abs(p.y) > kView.y) return false;
        }
        return true;
    }
    float fastest() {
        float top = 0;
        for (engine::GameObject* s : segments())
            top = std::max(top, s->getComponent<engine::Rigidbody2D>()->velocity.length());
        return top;
    }
    RopeCreator& creator() { return component<RopeCreator>("Main Camera"); }
};

TEST_F(RopePhysicsTest, TheRopeStaysWholeAndOnScreenHoweverTheWheelIsTurned) {
    struct Case {
        double frameSeconds;
        float turnsPerSecond;
    };
    // 1.5 turns a second is a player's pace; 13.5 about the fastest that still counts at 50 fps
    // (just under 100 degrees a frame), growing the rope a segment every few frames; 20 is frantic.
    for (const Case& c : {Case{0.02, 1.5f}, Case{0.02, 13.5f}, Case{0.02, 20.0f}, Case{0.16, 1.5f}, Case{0.16, 13.5f},
                          Case{0.16, 20.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.frameSeconds << " s frames, " << c.turnsPerSecond << " turns a second");
        platform.setFrameSeconds(engine::Time::kFixedDeltaTime);
        replay("Rope");
        platform.setFrameSeconds(c.frameSeconds);
        float angle = 90;
        touch(&engine::HeadlessPlatform::pointerDown, angle);
        engine.runFrame();
        const int spinFrames = static_cast<int>(10.0 / c.frameSeconds);
        size_t count = 0;
        for (int f = 0; f < spinFrames && !creator().finishFlag; ++f) {
            angle -= c.turnsPerSecond * 360.0f * static_cast<float>(c.frameSeconds);
            touch(&engine::HeadlessPlatform::pointerMove, angle);
            engine.runFrame();
            ASSERT_TRUE(allFinite()) << "frame " << f;
            count = segments().size();
        }
        touch(&engine::HeadlessPlatform::pointerUp, angle);
        const int settleFrames = static_cast<int>(1.0 / c.frameSeconds);
        for (int f = 0; f < settleFrames; ++f) engine.runFrame();
        EXPECT_TRUE(allFinite());
        EXPECT_TRUE(allInView());
        EXPECT_LT(fastest(), kStill) << "a second after the turning stopped (" << count << " segments)";
    }
}

}  // namespace
}  // namespace game
