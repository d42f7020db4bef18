#include "game/rope/rotate.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "game/drag_drop/drag_touch.h"
#include "game/rope/rope_creator.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kGrabAreaName = "Collider";
constexpr float kDegreesPerRadian = 57.29578f;
// A step this big (either way) is the angle wrapping at 0/360, not a turn of the wheel.
constexpr float kWrapStep = 100.0f;
constexpr float kProgressPerDegree = 0.01f;  // the rope maker counts in hundreds of degrees
constexpr int kWhirrSound = 1;

// The wheel's angle as a rotation reads back: 0 up to (not including) 360.
float eulerZ(const engine::Transform& t) {
    const float a = std::fmod(t.rotation(), 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// The angle of the wheel's right-pointing axis, -180 to 180.
float axisAngle(const engine::Transform& t) {
    const engine::Affine2D m = t.localToWorld();
    return std::atan2(m.b, m.a) * kDegreesPerRadian;
}

std::vector<engine::Collider2D*> collidersUnderFinger() {
    const std::optional<engine::Vec3> point = touchWorldPoint();
    return point ? engine::Physics2D::collidersAtPoint(point->xy()) : std::vector<engine::Collider2D*>{};
}

bool isGrabArea(const engine::Collider2D* hit) { return hit->gameObject().name() == kGrabAreaName; }

}  // namespace

void Rotate::start() { otherSound = find("Other"); }

void Rotate::update() {
    const engine::Input& input = engine::Engine::get().input();
    if (input.buttonDown(0))
        grab();
    else if (input.button(0) && active)
        turn();
    if (input.buttonUp(0)) letGo();
}

void Rotate::grab() {
    const std::vector<engine::Collider2D*> hits = collidersUnderFinger();
    engine::Log::info("Hit info: " + std::to_string(hits.size()));
    // Only a press on the grab area takes hold; a press anywhere else lets the wheel be, even
    // where another collider lies under the finger.
    active = false;
    for (const engine::Collider2D* hit : hits) {
        if (!isGrabArea(hit)) continue;
        active = true;
        if (engine::GameObject* hint = find("Tutorial")) hint->setActive(false);
    }
    // Re-based at every press, so the wheel picks up where the finger lands instead of jumping.
    if (const std::optional<float> finger = fingerAngle()) baseAngle = *finger - axisAngle(transform());
    if (active) engine::Log::info("Down");
}

void Rotate::turn() {
    const std::vector<engine::Collider2D*> hits = collidersUnderFinger();
    if (hits.empty()) {
        active = false;
        silence();
        return;
    }
    const std::optional<float> finger = fingerAngle();
    if (!finger) return;
    for (const engine::Collider2D* hit : hits)
        if (isGrabArea(hit)) follow(*finger);
}

// Turns both wheels after the finger, and judges the step the big one made.
void Rotate::follow(float fingerAngle) {
    if (engine::CircleCollider2D* area = grabArea()) area->radius = kTurningGrabRadius;
    const float angle = fingerAngle - baseAngle;
    const float was = eulerZ(transform());
    transform().setRotation(angle);
    if (otherWheel) otherWheel->transform().setRotation(-2.0f * angle);
    const float step = eulerZ(transform()) - was;

    if (step >= kWrapStep) return;
    if (step > 0.0f) {  // counter-clockwise: it whirrs, but no yarn is spun
        before = 0;
        noteHeading(Heading::Left, "Left");
        whirr();
    } else if (step < 0.0f) {
        before = 0;
        if (-step < kWrapStep)
            if (auto* maker = findComponent<RopeCreator>("Main Camera")) maker->distance += -step * kProgressPerDegree;
        noteHeading(Heading::Right, "Right");
        whirr();
    } else {  // held still
        if (++before == kStillFramesToSilence) noteHeading(Heading::None, "STOP");
        if (before >= kStillFramesToSilence) silence();
    }
}

// The log tells only when the wheel changes its way, not every frame of it.
void Rotate::noteHeading(Heading heading, const char* word) {
    if (heading != heading_) engine::Log::info(word);
    heading_ = heading;
}

void Rotate::letGo() {
    silence();
    if (engine::CircleCollider2D* area = grabArea()) area->radius = kRestingGrabRadius;
}

void Rotate::whirr() { playEffectUnlessPlaying<OtherSounds>(otherSound, kWhirrSound); }

void Rotate::silence() {
    if (auto* audio = otherSound ? otherSound->getComponent<engine::AudioSource>() : nullptr) audio->stop();
}

engine::CircleCollider2D* Rotate::grabArea() const {
    engine::GameObject* area = gameObject().child(0);
    return area ? area->getComponent<engine::CircleCollider2D>() : nullptr;
}

// The finger's angle round the wheel's centre, on the screen, in degrees.
std::optional<float> Rotate::fingerAngle() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec2 centre = camera->worldToScreenPoint(transform().position()).xy();
    const engine::Vec2 d = engine::Engine::get().input().pointerPosition() - centre;
    return std::atan2(d.y, d.x) * kDegreesPerRadian;
}

}  // namespace game
