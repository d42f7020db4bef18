#include "game/rope/rope_creator.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/io/scene_library.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "game/rope/line_renderer_controller.h"
#include "game/rope/rotate.h"
#include "game/rope/yarn_area_controller.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/automatic_return.h"
#include "game/utility/checkpoint.h"
#include "game/utility/services.h"

namespace game {
namespace {

// A segment is made once the turning since the last one reaches this many hundreds of degrees.
constexpr int kTurnPerSegment = 2;
constexpr int kSpinningStep = 3;
constexpr int kFinishSound = 1;

// The wheel stops taking the finger.
void lockWheel() {
    engine::GameObject* wheel = find("BigDisk");
    if (!wheel) return;
    if (engine::GameObject* area = wheel->child(0))
        if (auto* circle = area->getComponent<engine::CircleCollider2D>()) circle->setEnabled(false);
    if (auto* rotate = wheel->getComponent<Rotate>()) rotate->setEnabled(false);
}

}  // namespace

int RopeCreator::spinTarget(int updateLevel) {
    if (updateLevel >= 3) return kSegmentsAtLevel3;
    return updateLevel == 2 ? kSegmentsAtLevel2 : kSegmentsAtLevel1;
}

void RopeCreator::start() {
    distance = 0.0f;
    finishFlag = false;
    otherSound = find("Other");
    const auto* workshop = findComponent<YarnAreaController>("YarnController");
    barIndexMax = spinTarget(workshop ? workshop->updateLevel : 1);
}

void RopeCreator::update() {
    if (barIndex > barIndexMax) {
        lockWheel();
        if (!finishFlag) finish();
    } else if (barImage) {
        barImage->setFillAmount(static_cast<float>(barIndex) / static_cast<float>(barIndexMax));
    }
    // Only an even count of hundreds makes a segment: with steps under 100 degrees the count
    // passes 1 and a segment follows as soon as it reaches 2; the rest of that step is dropped.
    const int turned = static_cast<int>(std::trunc(distance));
    if (turned != 0 && turned % kTurnPerSegment == 0) {
        distance = 0.0f;
        ++barIndex;
        hangSegment();
    }
}

void RopeCreator::finish() {
    finishFlag = true;
    if (auto* workshop = findComponent<YarnAreaController>("YarnController")) {
        workshop->returnFlag = true;
        advanceTutorialOrder(kSpinningStep);
        markProgress();  // the yarn is rope now: a kill from here on must not split the unit
    }
    if (auto* audio = otherSound ? otherSound->getComponent<engine::AudioSource>() : nullptr) audio->stop();
    if (congrats) congrats->setActive(true);
    if (auto* sound = findComponent<SoundManager>("Sound")) sound->PlaySound(kFinishSound);
    startSequence(returnToMapAfterFinish());
}

// The new segment hangs from the pivot and the rope so far from the new segment, so the rope
// grows at the top, each segment's line running up to the one made before it.
void RopeCreator::hangSegment() {
    if (!joint || !pivotPoint) return;
    engine::GameObject* segment = engine::cloneObject(*joint, find("AllRopes"));
    if (!segment) return;
    segment->setActive(true);
    segment->transform().setPosition(pivotPoint->transform().position());
    auto* body = segment->getComponent<engine::Rigidbody2D>();
    if (body) body->bodyType = engine::RigidbodyType2D::Dynamic;
    auto* hanger = segment->getComponent<engine::DistanceJoint2D>();
    if (hanger) {
        hanger->setEnabled(true);
        hanger->connectedBody = pivotPoint->getComponent<engine::Rigidbody2D>();
    }
    auto* line = segment->getComponent<LineRendererController>();
    if (line) line->targetColor = targetColor;

    if (!lastCreatedJoint) {
        if (line) line->targetPos = pivotPoint;
        if (auto* renderer = segment->getComponent<engine::LineRenderer>()) renderer->setEnabled(false);
    } else {
        if (line) line->targetPos = lastCreatedJoint;
        if (auto* below = lastCreatedJoint->getComponent<engine::DistanceJoint2D>()) below->connectedBody = body;
    }
    lastCreatedJoint = segment;
}

void RopeCreator::ChangeColor(const std::string& colorCode) {
    engine::GameObject* ropes = find("AllRopes");
    targetColor = engine::Color::parse(colorCode).value_or(engine::Color::clear());
    if (!ropes) return;
    const engine::Color opaque{targetColor.r, targetColor.g, targetColor.b, 1.0f};
    for (size_t i = 0; i < ropes->childCount(); ++i)
        if (auto* line = ropes->child(i)->getComponent<LineRendererController>()) line->targetColor = opaque;
}

}  // namespace game
