/*
 * Switches scenes: loadScene() and loadTutorialScene() settle which scene to open, and the
 * loadSceneWithDelay() sequence then does the waiting and loading. Five scenes are gated by the
 * stock held on a hub child and give an alert instead of loading when it is below one. On the way
 * to "Map", the finish flags of the scene being left become returnFlag or backFlag on the hub's
 * controllers; the yarn controller, for one, consumes them in its update(). The preferences
 * "inTutorial" and "tutorialOrder" steer between the normal map and the tutorial's. The music and
 * sound switches are handled here as well.
 */
#include "game/scene_manager/scene_management.h"

#include <algorithm>
#include <array>
#include <functional>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/cut/input_manager.h"
#include "game/cut/sheep_area_controller.h"
#include "game/drag_drop/drag_item.h"
#include "game/map_controller/game_level_controller.h"
#include "game/rope/rope_creator.h"
#include "game/rope/yarn_area_controller.h"
#include "game/sound_manager/music_manager.h"
#include "game/sound_manager/sound_manager.h"
#include "game/tailor/tailor.h"
#include "game/store/task_manager.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/utility/field_probe.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr char kReturnMarker = '_';
constexpr float kCoverSeconds = 2.0f;
constexpr float kZoomedOutMap = 7.68f;
constexpr int kSwitchOff = 2;
constexpr int kFirstPassComplete = 6;

// The stock in front of a gated scene: the hub child that holds it, and its alert panel.
struct Gate {
    const char* scene;
    const char* hubChild;
    const char* alertPanel;
    std::function<int(engine::GameObject&)> stock;
};

// Wraps a typed reader so that the table can hold all five alike; a child without the component
// counts as stock 0, which keeps the gate shut.
template <class C, class F>
std::function<int(engine::GameObject&)> stockOf(F read) {
    return [read](engine::GameObject& child) {
        const C* controller = child.getComponent<C>();
        return controller ? read(*controller) : 0;
    };
}

// "Sound" is the boiler's scene here, not to be confused with the sound manager's object or the
// preference of the same name.
const std::array<Gate, 5>& gates() {
    static const std::array<Gate, 5> table{{
        {"Cut", "SheepController", "SheepPanel",
         stockOf<SheepAreaController>([](const SheepAreaController& c) { return c.generatedSheep; })},
        {"Rope", "YarnController", "YarnPanel",
         stockOf<YarnAreaController>([](const YarnAreaController& c) { return c.generatedYarn; })},
        {"Sound", "BoilerController", "BoilerPanel",
         stockOf<BoilerAreaController>([](const BoilerAreaController& c) { return c.generatedRope; })},
        {"Tailor", "TailorController", "TailorPanel",
         stockOf<TailorAreaController>([](const TailorAreaController& c) { return c.generatedColoredRope; })},
        {"Store", "GameLevelStatus", "StorePanel",
         stockOf<GameLevelController>([](const GameLevelController& c) { return c.clothingStock(); })},
    }};
    return table;
}

// The finish flag of the mini-game component `C` on `object`, read through its type; absent
// objects and components read as not finished.
template <class C, bool C::*flag>
bool finished(const char* object) {
    const C* component = findComponent<C>(object);
    return component && component->*flag;
}

// A stage of the return-to-map protocol: whether the mini-game just left was finished, the hub
// child it marks, and the tutorial step it completes.
struct ReturnStage {
    std::function<bool()> finished;
    const char* hubChild;
    int tutorialStep;
};

// RopeCreator and Tailor are both sought on "Main Camera"; the component type tells which
// mini-game was open.
const std::array<ReturnStage, 4>& returnStages() {
    static const std::array<ReturnStage, 4> table{{
        {[] { return finished<InputManager, &InputManager::finishFlag>("Mask Camera"); }, "SheepController", 2},
        {[] { return finished<RopeCreator, &RopeCreator::finishFlag>("Main Camera"); }, "YarnController", 3},
        {[] { return finished<DragItem, &DragItem::finishFlag>("Ip"); }, "BoilerController", 4},
        {[] { return finished<Tailor, &Tailor::finalFlag>("Main Camera"); }, "TailorController", 5},
    }};
    return table;
}

// Looks the controller up by its base type, so the flags can be set without knowing which workshop
// it is.
ProductionController* controllerOn(const char* hubChild) {
    engine::GameObject* child = find(hubChild);
    return child ? child->getComponent<ProductionController>() : nullptr;
}

void destroyIfPresent(const char* objectName) {
    if (engine::GameObject* object = find(objectName)) engine::Engine::get().scene().destroy(object);
}

}  // namespace

void SceneManagement::awake() {
    if (activeScene() == "Main") restoreMainMenu();
}

void SceneManagement::restoreMainMenu() {
    // Only a stored 2 means off; any other value leaves the button's image alone.
    if (prefs().getInt("Music") == kSwitchOff) showOffImage(musicBtn.get(), true);
    if (prefs().getInt("Sound") == kSwitchOff) showOffImage(soundBtn.get(), true);
    if (prefs().getInt("inTutorial") == 1) {
        // A tutorial replay left for the main menu counts as finished.
        prefs().setInt("inTutorial", 0);
        prefs().setInt("tutorialOrder", kFirstPassComplete);
    }
}

void SceneManagement::playClick() {
    sound = findComponent<SoundManager>("Sound");
    if (sound) sound->PlaySound(0);
}

// An underscore anywhere in the name marks an automatic return, which plays no click: "_Map"
// becomes "Map". During a replay such a return goes to "MapTutorial", except from the store, where
// "_Map" ends the replay and opens the real map.
void SceneManagement::loadScene(const std::string& sceneName) {
    const bool automaticReturn = sceneName.find(kReturnMarker) != std::string::npos;
    if (!automaticReturn) playClick();

    const std::string leaving = activeScene();
    const bool replaying = prefs().getInt("inTutorial") == 1;
    std::string target = sceneName;
    std::erase(target, kReturnMarker);
    if (automaticReturn && replaying && leaving != "Store") target = "MapTutorial";

    if (target == "Map") {
        if (leaving == "Main") {
            prefs().setInt("inTutorial", 0);
        } else if (leaving == "Store" && replaying) {
            prefs().setInt("inTutorial", 0);
            destroyIfPresent("GameFlowManagerTutorial");
        } else if (replaying) {
            target = "MapTutorial";
        }
    }
    if (target == "Main") tearDownHub();
    startSequence(loadSceneWithDelay(target));
}

// Each child's own teardown runs before the hub is destroyed, because that is where the yarn
// controller, for one, calls teardownSave().
void SceneManagement::tearDownHub() {
    destroyIfPresent("GameFlowManagerTutorial");
    engine::GameObject* hub = find("GameFlowManager");
    if (!hub) return;
    for (size_t i = 0; i < hub->childCount(); ++i) {
        engine::GameObject& child = *hub->child(i);
        if (auto* c = child.getComponent<SheepAreaController>())
            c->Sheep_OnDestroy();
        else if (auto* c = child.getComponent<YarnAreaController>())
            c->Yarn_OnDestroy();
        else if (auto* c = child.getComponent<BoilerAreaController>())
            c->Boiler_OnDestroy();
        else if (auto* c = child.getComponent<TailorAreaController>())
            c->Tailor_OnDestroy();
        else if (auto* c = child.getComponent<GameLevelController>())
            c->Game_OnDestroy();
    }
    engine::Engine::get().scene().destroy(hub);
}

// A tutorialOrder below 6 means the first pass is still open, so 5 leads to the normal map; from 6
// on, a replay starts with the order reset to 0.
void SceneManagement::loadTutorialScene() {
    playClick();
    if (prefs().getInt("tutorialOrder") < kFirstPassComplete) {
        prefs().setInt("inTutorial", 0);
    } else {
        prefs().setInt("inTutorial", 1);
        prefs().setInt("tutorialOrder", 0);
    }
    startSequence(loadSceneWithDelay(prefs().getInt("inTutorial") == 1 ? "MapTutorial" : "Map"));
}

// The name is taken by value, because the sequence goes on after the caller's string is gone.
engine::Sequence SceneManagement::loadSceneWithDelay(std::string name) {
    co_await engine::nextFrame();
    const auto& table = gates();
    const auto gate = std::find_if(table.begin(), table.end(), [&](const Gate& g) { return name == g.scene; });
    if (gate != table.end()) {
        engine::GameObject* holder = find(gate->hubChild);
        if (!holder) co_return;
        const bool isStore = name == "Store";
        // Tested before the cover appears, so a refused scene only plays its alert. The store
        // moves the tutorial on even when it is empty.
        if (gate->stock(*holder) < 1) {
            playStockAlert(gate->alertPanel);
            if (isStore) advanceTutorialOrder(kFirstPassComplete);
            co_return;
        }
        showLoadingCover();
        co_await engine::waitSeconds(kCoverSeconds);
        // Must precede the load, since the panel is looked up in the scene still open.
        saveScrollPosition();
        engine::Engine::get().loadScene(name);
        if (isStore) advanceTutorialOrder(kFirstPassComplete);
        co_return;
    }
    // Has to run before the load, while the finish flags of the mini-game can still be read;
    // "MapTutorial" skips it.
    if (name == "Map") runReturnToMapProtocol();
    showLoadingCover();
    co_await engine::waitSeconds(kCoverSeconds);
    engine::Engine::get().loadScene(name);
}

// Each part is optional: where the cover, its sprite, the spinner or the camera is missing, the
// rest is still done and the load goes ahead.
void SceneManagement::showLoadingCover() {
    if (engine::GameObject* cover = find("Load_Anim")) {
        if (auto* sprite = cover->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
        if (engine::GameObject* spinner = cover->child(0)) spinner->setActive(true);
    }
    if (engine::Camera* camera = engine::Camera::main(); camera && camera->orthographicSize != kZoomedOutMap)
        camera->orthographicSize = kZoomedOutMap;
}

void SceneManagement::saveScrollPosition() {
    engine::GameObject* panel = find("InnerPanel");
    innerPanel = panel ? panel->getComponent<engine::RectTransform>() : nullptr;
    if (innerPanel) prefs().setFloat("ScrollPos", innerPanel->anchoredPosition().x);
}

// After a finished spin the yarn controller gets returnFlag and step 3 is passed on, while the
// other controllers present get backFlag. The tutorial step is passed on even if the stage's
// controller is missing.
void SceneManagement::runReturnToMapProtocol() {
    for (const ReturnStage& stage : returnStages()) {
        ProductionController* controller = controllerOn(stage.hubChild);
        if (stage.finished()) {
            if (controller) controller->returnFlag = true;
            advanceTutorialOrder(stage.tutorialStep);
        } else if (controller) {
            controller->backFlag = true;
        }
    }
    // A board that never came up (the van had not opened yet) has no level to hand on.
    const TaskManager* board = activeScene() == "Help" ? findComponent<TaskManager>("TaskManager") : nullptr;
    if (board && board->isSetUp())
        if (auto* purse = findComponent<GameLevelController>("GameLevelStatus")) purse->gameLevel = board->newLevel;
}

void SceneManagement::setMusic() {
    playClick();
    music = findComponent<MusicManager>("Music");
    if (!music) return;
    music->PlaySound(0);
    if (music->isMusicActive)
        music->musicOff();
    else
        music->musicOn();
}

// The click is requested only after switching on; switching off plays none, unlike setMusic(),
// which clicks both ways.
void SceneManagement::setSound() {
    sound = findComponent<SoundManager>("Sound");
    if (!sound) return;
    if (sound->isSoundActive) {
        sound->soundOff();
    } else {
        sound->soundOn();
        sound->PlaySound(0);
    }
}

}  // namespace game
