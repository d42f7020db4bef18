/*
 * Binds the map's component types and their members to the string names under which the engine
 * registry knows them. registerMapLife() is the entry point: it runs the two helpers above it,
 * then states which scene objects must exist. A string and the member pointer beside it are
 * independent, so renaming a C++ member does not change the registered name. Several registered
 * fields are working state that the component's own start() overwrites.
 */
#include "game/map_controller/map_life_components.h"

#include "engine/io/component_methods.h"
#include "engine/io/registry.h"
#include "game/map_controller/chicken_controller.h"
#include "game/map_controller/dog_controller.h"
#include "game/map_controller/move_to_boiler_area.h"
#include "game/map_controller/pinch_zoom.h"
#include "game/map_controller/random_chicken_points.h"
#include "game/map_controller/sheep_anim.h"
#include "game/map_controller/sheep_move.h"
#include "game/map_controller/tree_anim.h"
#include "game/map_controller/veg_controller.h"

namespace game {
namespace {

void registerCameraAndField(engine::Registry& registry) {
    registry.add<PinchZoom>("PinchZoom")
        .field("panel", &PinchZoom::panel)
        .field("lastKnownPanelPos", &PinchZoom::lastKnownPanelPos)
        .field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed)
        .field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed);
    // Of these, endPosition alone keeps the value it is given: start() overwrites startPosition,
    // and VegController::sendColorFlight() sets parent and moveSpeed again at each harvest.
    registry.add<MoveToBoilerArea>("MoveToBoilerArea")
        .field("parent", &MoveToBoilerArea::parent)
        .field("startPosition", &MoveToBoilerArea::startPosition)
        .field("endPosition", &MoveToBoilerArea::endPosition)
        .field("moveSpeed", &MoveToBoilerArea::moveSpeed);
    // start() overwrites inTutorial, sound and selectedColor, so values given to them earlier do
    // not last. The private harvesting_ has no entry here; save() folds it into the resting state
    // instead.
    registry.add<VegController>("VegController")
        .field("inTutorial", &VegController::inTutorial)
        .field("grab", &VegController::grab)
        .field("watering", &VegController::watering)
        .field("startTime", &VegController::startTime)
        .field("wateringTime", &VegController::wateringTime)
        .field("startCounter", &VegController::startCounter)
        .field("wateringCounter", &VegController::wateringCounter)
        .field("selectedColor", &VegController::selectedColor)
        .field("controller", &VegController::controller)
        .field("sound", &VegController::sound);
    // The tap handler is bound by name in a separate, global table, because the registry chain
    // above binds data members.
    engine::ComponentMethods::global().add<VegController>("grabController", &VegController::grabController);
}

void registerAnimals(engine::Registry& registry) {
    registry.add<ChickenController>("ChickenController")
        .field("status", &ChickenController::status)
        .field("animTimer", &ChickenController::animTimer)
        .field("isLeft", &ChickenController::isLeft)
        .field("pos", &ChickenController::pos)
        .field("firstPos", &ChickenController::firstPos)
        .field("animator", &ChickenController::animator)
        .field("soundManager", &ChickenController::soundManager);
    // Both points are read once, in awake(), so they must hold their values before that call; a
    // later change moves nothing.
    registry.add<RandomChickenPoints>("RandomChickenPoints")
        .field("point1", &RandomChickenPoints::point1)
        .field("point2", &RandomChickenPoints::point2);
    registry.add<DogController>("DogController")
        .field("waitTime", &DogController::waitTime)
        .field("soundManager", &DogController::soundManager)
        .field("point1", &DogController::point1)
        .field("point2", &DogController::point2)
        .field("point3", &DogController::point3)
        .field("point4", &DogController::point4);
    // start() resets eyeStatus and eyeTime, which leaves eye as the reference that has to be
    // supplied.
    registry.add<SheepAnim>("SheepAnim")
        .field("eye", &SheepAnim::eye)
        .field("eyeStatus", &SheepAnim::eyeStatus)
        .field("eyeTime", &SheepAnim::eyeTime);
    // randSpeed matters as a given value when randomSpeedEnabled is false: it is then the walking
    // speed, and 0 keeps the sheep on the spot.
    registry.add<SheepMove>("SheepMove")
        .field("firstPos", &SheepMove::firstPos)
        .field("lastPos", &SheepMove::lastPos)
        .field("direction", &SheepMove::direction)
        .field("waitFlag", &SheepMove::waitFlag)
        .field("randomSpeedEnabled", &SheepMove::randomSpeedEnabled)
        .field("randSpeed", &SheepMove::randSpeed)
        .field("waitTime", &SheepMove::waitTime)
        .field("waitTimeInterval", &SheepMove::waitTimeInterval)
        .field("soundManager", &SheepMove::soundManager);
    // isPlaying has to begin false while playTime is -1. If it began true, update() would neither
    // start a sway nor find one to end.
    registry.add<TreeAnim>("TreeAnim")
        .field("isPlaying", &TreeAnim::isPlaying)
        .field("startDelay", &TreeAnim::startDelay)
        .field("playTime", &TreeAnim::playTime);
}

}  // namespace

void registerMapLife(engine::Registry& registry) {
    registerCameraAndField(registry);
    registerAnimals(registry);
    // Looked up by name: the field by the tutorial, and by the plots and animals their players.
    for (const char* scene : {"Map", "MapTutorial"}) registry.requireObjects(scene, {"Tarla", "Sound"});
}

}  // namespace game
