/*
 * Ties the help scene's component types to the names and fields the registry knows them by, and
 * lists the objects the scene has to hold. Each field is given as a pointer to a member, so
 * renaming a member breaks the build here, while a changed string does not.
 */
#include "game/help/help_components.h"

#include "game/help/car_controller.h"
#include "game/help/help_checker.h"
#include "game/help/rotate_anim.h"
#include "game/map_controller/game_level_controller.h"
#include "game/store/task_manager.h"

namespace game {

void registerHelp(engine::Registry& registry) {
    // GameLevelController::save() reads newLevel and success from this component.
    registry.add<TaskManager>("TaskManager")
        .field("newLevel", &TaskManager::newLevel)
        .field("taskTemplate1", &TaskManager::taskTemplate1)
        .field("taskTemplate2", &TaskManager::taskTemplate2)
        .field("taskTemplate3", &TaskManager::taskTemplate3)
        .field("taskTemplate4", &TaskManager::taskTemplate4)
        .field("taskTemplate5", &TaskManager::taskTemplate5)
        .field("taskTemplate6", &TaskManager::taskTemplate6)
        .field("taskTemplateR", &TaskManager::taskTemplateR)
        .field("carController", &TaskManager::carController)
        .field("taskObject", &TaskManager::taskObject)
        .field("controller", &TaskManager::controller)
        .field("taskList", &TaskManager::taskList)
        .field("fullTaskList", &TaskManager::fullTaskList)
        .field("colorList", &TaskManager::colorList)
        .field("count", &TaskManager::count)
        .field("success", &TaskManager::success);
    // CarController::start() sets state and both door references itself, and each closed position
    // whose door exists, so earlier values of those fields are replaced. The three path points and
    // manager are only read by the van.
    registry.add<CarController>("CarController")
        .field("state", &CarController::state)
        .field("firstPos", &CarController::firstPos)
        .field("stopPos", &CarController::stopPos)
        .field("lastPos", &CarController::lastPos)
        .field("manager", &CarController::manager)
        .field("door1", &CarController::door1)
        .field("door1Pos", &CarController::door1Pos)
        .field("door2", &CarController::door2)
        .field("door2Pos", &CarController::door2Pos);
    registry.add<RotateAnim>("RotateAnim").field("isPlay", &RotateAnim::isPlay);
    // The controller field has to start out empty: HelpChecker::update() returns at once when it
    // is already set.
    registry.add<HelpChecker>("HelpChecker").field("controller", &HelpChecker::controller);
    // "GameLevelStatus" comes with the hub, which no scene file holds.
    registry.requireObjects("Help", {"Main Camera", "TaskManager", "ObjectPanelScroll", "Sound", "Other"});
}

}  // namespace game
