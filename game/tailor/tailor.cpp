#include "game/tailor/tailor.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/rect_transform.h"
#include "game/sound_manager/sound_manager.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/utility/automatic_return.h"
#include "game/utility/checkpoint.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr float kEaseSpeed = 10.0f;
constexpr float kSewingEdgeNearest = 100.0f;  // how far down the cloth's sewing edge may sit
constexpr float kSewingEdgeFarthest = 570.0f;
constexpr float kNeedleReach = 1.0f;  // world units around the needle's handle
constexpr const char* kClothName = "Scroll View";
constexpr int kForwardSound = 4;  // the machine at the right end of a sweep
constexpr int kBackSound = 5;     // and at the left end
constexpr int kFinishSound = 1;
constexpr int kSewingStep = 5;

}  // namespace

void Tailor::start() { otherSound = find("Other"); }

// The shown length follows the sewn one smoothly.
void Tailor::update() {
    startValue += (lerpValue - startValue) * std::clamp(kEaseSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    if (!scroll) return;
    engine::RectTransform& cloth = engine::RectTransform::of(scroll->gameObject());
    cloth.setSizeDelta({cloth.sizeDelta().x, startValue});
}

// The sewing edge follows the growing cloth's lower end, between 100 and 570 below its top.
void Tailor::fixedUpdate() {
    if (!scroll) return;
    if (auto* edge = scroll->gameObject().getComponent<engine::BoxCollider2D>())
        edge->offset = {0.0f, -std::clamp(clothLength(), kSewingEdgeNearest, kSewingEdgeFarthest)};
}

float Tailor::clothLength() const { return scroll ? engine::RectTransform::of(scroll->gameObject()).size().y : 0.0f; }

void Tailor::sliderValueChanged() {
    const float length = clothLength();
    if (length >= kFinishedLength) {
        if (!finalFlag) finish();
        return;
    }
    if (arrow && arrow->activeSelf()) arrow->setActive(false);
    if (!slider) return;
    const float v = slider->value();
    // Only the part of a sweep beyond the farthest point sewn counts, and the step onto an end
    // of the track turns the needle instead of sewing.
    if (direction == 1.0f) {
        if (v == 1.0f)
            turn(0.0f, kForwardSound);
        else if (v > maxDirectionVal && handleOverCloth())
            sew((v - maxDirectionVal) * kLengthPerSweep, v);
    } else {
        if (v == 0.0f)
            turn(1.0f, kBackSound);
        else if (v < maxDirectionVal && handleOverCloth())
            sew((maxDirectionVal - v) * kLengthPerSweep, v);
    }
}

// The needle sews where a collider of the cloth's layer lies within its reach, and that
// collider is the cloth's own.
bool Tailor::handleOverCloth() const {
    engine::GameObject* track = slider->gameObject().child(2);
    engine::GameObject* handle = track ? track->child(0) : nullptr;
    if (!handle) return false;
    const engine::Collider2D* hit =
        engine::Physics2D::overlapCircle(handle->transform().position().xy(), kNeedleReach, 1 << kTailorLayer);
    return hit && hit->gameObject().name() == kClothName;
}

// A stretch lengthens the cloth it will have, not the one shown: a drag reports a small stretch
// every frame, long before the shown cloth has caught up with the last one, and each must count.
void Tailor::sew(float stretch, float value) {
    startValue = clothLength();
    lerpValue = std::max(lerpValue, startValue) + stretch;
    maxDirectionVal = value;
}

void Tailor::turn(float newDirection, int sound) {
    direction = newDirection;
    if (!otherSound) return;
    if (auto* audio = otherSound->getComponent<engine::AudioSource>()) audio->stop();
    playEffect<OtherSounds>(otherSound, sound);
}

void Tailor::finish() {
    finalFlag = true;
    if (auto* shop = findComponent<TailorAreaController>("TailorController")) {
        shop->returnFlag = true;
        advanceTutorialOrder(kSewingStep);
    }
    // The sewn cloth is saved as on its way to the map, in the same commit as the tutorial step.
    markProgress();
    if (congrats) congrats->setActive(true);
    if (auto* sound = findComponent<SoundManager>("Sound")) sound->PlaySound(kFinishSound);
    startSequence(finishCurrentGame());
}

engine::Sequence Tailor::finishCurrentGame() { return returnToMapAfterFinish(); }

}  // namespace game
