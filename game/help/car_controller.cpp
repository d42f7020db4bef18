/*
 * Moves the van through a state machine: update() picks the motion for the current state, drive()
 * or slideDoors() advances it by one frame, and on reaching the target arrived() switches the
 * state and runs the effect of the phase just finished. start() has to run first, since it records
 * the closed door positions from which both door targets are built. Nothing here leaves the wait
 * state, so other code has to set state to doorClose before the van can go.
 */
#include "game/help/car_controller.h"

#include "engine/core/time.h"
#include "game/help/rotate_anim.h"
#include "game/store/store_clothes_controller.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr size_t kDoor1 = 0, kDoor2 = 1, kWheel1 = 2, kWheel2 = 3;

// A straight step toward the target, never past it.
engine::Vec3 stepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 way = to - from;
    const float left = way.length();
    // The <= also covers a distance of zero, so the division never sees left at 0 as long as
    // maxStep is not negative.
    return left <= maxStep ? to : from + way * (maxStep / left);
}

const engine::Vec3 kDoorOpening{CarController::kDoorTravel, 0, 0};

}  // namespace

void CarController::start() {
    door1 = gameObject().child(kDoor1);
    door2 = gameObject().child(kDoor2);
    if (door1) door1Pos = door1->transform().localPosition();
    if (door2) door2Pos = door2->transform().localPosition();
    transform().setPosition(firstPos);
    setTiresMovement(true);
    state = CarState::come;
}

void CarController::update() {
    switch (state) {
        case CarState::come:
            drive(stopPos, CarState::doorOpen);
            break;
        case CarState::doorOpen:
            // Each door travels 2.51 units at 2 units per second, about 1.26 seconds, in opposite
            // directions from its closed position.
            slideDoors(door1Pos + kDoorOpening, door2Pos - kDoorOpening, CarState::wait);
            break;
        case CarState::doorClose:
            slideDoors(door1Pos, door2Pos, CarState::gone);
            break;
        case CarState::gone:
            drive(lastPos, CarState::none);
            break;
        case CarState::wait:
        case CarState::none:
            break;
    }
}

void CarController::drive(engine::Vec3 target, CarState next) {
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
    // seconds moves the van 7.5 * 0.02 = 0.15 units.
    const engine::Vec3 at = stepToward(transform().position(), target, kDriveSpeed * engine::Time::deltaTime());
    transform().setPosition(at);
    if (distance(at, target) >= kArrivalDistance) return;
    transform().setPosition(target);
    arrived(next);
}

void CarController::slideDoors(engine::Vec3 door1Target, engine::Vec3 door2Target, CarState next) {
    // Both doors are required: with either one missing, the state stays as it is.
    if (!door1 || !door2) return;
    engine::Transform& first = door1->transform();
    engine::Transform& second = door2->transform();
    const float step = kDoorSpeed * engine::Time::deltaTime();
    first.setLocalPosition(stepToward(first.localPosition(), door1Target, step));
    second.setLocalPosition(stepToward(second.localPosition(), door2Target, step));
    if (distance(first.localPosition(), door1Target) >= kArrivalDistance) return;  // judged on the first door
    first.setLocalPosition(door1Target);
    second.setLocalPosition(door2Target);
    arrived(next);
}

void CarController::arrived(CarState next) {
    // Kept before state is overwritten, because the effects below belong to the phase that has
    // ended, not to the one that begins.
    const CarState finished = state;
    state = next;
    switch (finished) {
        case CarState::come:
            setTiresMovement(false);
            break;
        case CarState::doorOpen:
            if (manager) manager->setActive(true);
            break;
        case CarState::doorClose:
            setTiresMovement(true);
            break;
        case CarState::gone:
            setTiresMovement(false);  // out of sight, but a van that has left is a van at rest
            if (auto* shelf = findComponent<StoreClothesController>("ObjectPanelScroll")) shelf->setFinalPanel(false);
            break;
        default:
            break;
    }
}

void CarController::setTiresMovement(bool tire) {
    for (size_t wheel : {kWheel1, kWheel2})
        if (engine::GameObject* w = gameObject().child(wheel))
            if (auto* spin = w->getComponent<RotateAnim>()) spin->isPlay = tire;
}

}  // namespace game
