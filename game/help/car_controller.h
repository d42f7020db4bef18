#pragma once
// The delivery van of the help scene: it drives in, stops, slides its doors open and shows the
// order board, waits until the board is completed, closes its doors and drives off; once gone it
// opens the scene's final panel. Children: 0 and 1 the doors, 2 and 3 the wheels.
#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/io/field_traits.h"

namespace game {

class CarController : public engine::Component {
public:
    enum class CarState { none = 0, come = 1, doorOpen = 2, wait = 3, doorClose = 4, gone = 5 };

    CarState state = CarState::none;
    engine::Vec3 firstPos;                    // where the van starts (world)
    engine::Vec3 stopPos;                     // where it stops to deliver
    engine::Vec3 lastPos;                     // where it drives off to
    engine::Ref<engine::GameObject> manager;  // shown once the doors are open: the board hangs on it
    engine::Ref<engine::GameObject> door1;
    engine::Vec3 door1Pos;  // closed, local
    engine::Ref<engine::GameObject> door2;
    engine::Vec3 door2Pos;

    static constexpr float kDriveSpeed = 7.5f;  // units per second
    static constexpr float kDoorSpeed = 2.0f;
    static constexpr float kDoorTravel = 2.51f;  // door1 slides toward +x, door2 toward -x

    void start() override;
    void update() override;

    void setTiresMovement(bool tire);

private:
    void drive(engine::Vec3 target, CarState next);
    void slideDoors(engine::Vec3 door1Target, engine::Vec3 door2Target, CarState next);
    void arrived(CarState next);
};

}  // namespace game

template <>
struct engine::EnumNames<game::CarController::CarState> {
    using S = game::CarController::CarState;
    static constexpr std::array<std::pair<S, const char*>, 6> values{{{S::none, "none"},
                                                                      {S::come, "come"},
                                                                      {S::doorOpen, "doorOpen"},
                                                                      {S::wait, "wait"},
                                                                      {S::doorClose, "doorClose"},
                                                                      {S::gone, "gone"}}};
};
