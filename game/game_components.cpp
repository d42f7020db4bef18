/*
 * Ties the game's classes to the names by which scene data refers to them: component names, field
 * names with their member pointers, and methods that buttons may call. registerGameComponents()
 * drives it all, passing one registry to the helpers here and to those of the other feature
 * groups. It also has the objects that code looks up by name listed for the scene checker. The
 * names are plain text: a wrong one still compiles, while a wrong member pointer does not.
 */
#include "game/game_components.h"

#include "engine/io/component_methods.h"
#include "engine/io/registry.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/boiler/dyeing_components.h"
#include "game/cut/input_manager.h"
#include "game/cut/mask_camera.h"
#include "game/cut/sheep_area_controller.h"
#include "game/drag_drop/drag_item.h"
#include "game/drag_drop/drag_line.h"
#include "game/help/help_components.h"
#include "game/map_controller/game_flow_manager.h"
#include "game/map_controller/game_level_controller.h"
#include "game/map_controller/map_life_components.h"
#include "game/rope/spinning_components.h"
#include "game/rope/yarn_area_controller.h"
#include "game/scene_manager/scene_management.h"
#include "game/sound_manager/music_manager.h"
#include "game/sound_manager/sound_and_music.h"
#include "game/sound_manager/sound_manager.h"
#include "game/tailor/sewing_components.h"
#include "game/store/store_components.h"
#include "game/tailor/tailor_area_controller.h"
#include "game/tutorial/tutorial_components.h"
#include "game/feedback/feedback_components.h"
#include "game/push_messaging_hook.h"
#include "game/utility/set_ui_for_screen.h"
#include "game/utility/splash.h"

namespace game {
namespace {

// Serves both flow managers, which have the same three fields. H must have members of exactly
// these names, or the instantiation fails to compile; name is the text under which that one class
// is registered.
template <class H>
void registerHub(engine::Registry& registry, const char* name) {
    registry.add<H>(name)
        .field("isPersistant", &H::isPersistant)
        .field("music", &H::music)
        .field("sound", &H::sound);
}

void registerShell(engine::Registry& registry) {
    registerHub<GameFlowManager>(registry, "GameFlowManager");
    registerHub<GameFlowManagerTutorial>(registry, "GameFlowManagerTutorial");
    registry.add<SoundAndMusic>("SoundAndMusic").field("isPersistant", &SoundAndMusic::isPersistant);
    registry.add<MusicManager>("MusicManager")
        .field("musics", &MusicManager::musics)
        .field("isMusicActive", &MusicManager::isMusicActive);
    // SoundManager and OtherSounds use the same field names, sounds and isSoundActive. They don't
    // clash, since each field() is chained to the component just added.
    registry.add<SoundManager>("SoundManager")
        .field("sounds", &SoundManager::sounds)
        .field("isSoundActive", &SoundManager::isSoundActive);
    registry.add<OtherSounds>("OtherSounds")
        .field("sounds", &OtherSounds::sounds)
        .field("isSoundActive", &OtherSounds::isSoundActive);
    // The methods that buttons call on this class are entered apart, in registerMethods(): a new
    // button action needs an entry there, a new reference one here.
    registry.add<SceneManagement>("SceneManagement")
        .field("music", &SceneManagement::music)
        .field("sound", &SceneManagement::sound)
        .field("musicBtn", &SceneManagement::musicBtn)
        .field("soundBtn", &SceneManagement::soundBtn)
        .field("innerPanel", &SceneManagement::innerPanel);
    registry.add<Splash>("Splash").field("SplashFlag", &Splash::SplashFlag);
    registry.add<SetUIForScreen>("SetUIForScreen")
        .field("setPosition", &SetUIForScreen::setPosition)
        .field("screen_width", &SetUIForScreen::screen_width)
        .field("screen_height", &SetUIForScreen::screen_height);
    registry.add<PushMessagingHook>("PushMessagingHook");
}

void registerStations(engine::Registry& registry) {
    // UpgradePrice reads totalCoin from this component on the object "GameLevelStatus". The six
    // cloth colours here return as collected colours in BoilerAreaController and as ropes in
    // TailorAreaController, so another colour would need a field in all three.
    registry.add<GameLevelController>("GameLevelController")
        .field("inTutorial", &GameLevelController::inTutorial)
        .field("gameLevel", &GameLevelController::gameLevel)
        .field("totalCoin", &GameLevelController::totalCoin)
        .field("redCloth", &GameLevelController::redCloth)
        .field("blueCloth", &GameLevelController::blueCloth)
        .field("greenCloth", &GameLevelController::greenCloth)
        .field("yellowCloth", &GameLevelController::yellowCloth)
        .field("orangeCloth", &GameLevelController::orangeCloth)
        .field("purpleCloth", &GameLevelController::purpleCloth)
        .field("totalClothes", &GameLevelController::totalClothes)
        .field("totalCoinTxt", &GameLevelController::totalCoinTxt);
    // The component is registered as "SheepAreaController", while findComponent() looks for the
    // object called "SheepController"; the two names are not interchangeable. PenPicture and
    // NextSheepText read generatedSheep, status and nextSheepTimer through the C++ members, so
    // changing a text here doesn't touch them, but it parts the field from scene data that uses
    // the old text.
    registry.add<SheepAreaController>("SheepAreaController")
        .field("inTutorial", &SheepAreaController::inTutorial)
        .field("status", &SheepAreaController::status)
        .field("maxSheep", &SheepAreaController::maxSheep)
        .field("generatedSheep", &SheepAreaController::generatedSheep)
        .field("nextSheepTimer", &SheepAreaController::nextSheepTimer)
        .field("sheepBtn", &SheepAreaController::sheepBtn)
        .field("sheepCountText", &SheepAreaController::sheepCountText)
        .field("waitTimer", &SheepAreaController::waitTimer)
        .field("stayTimer", &SheepAreaController::stayTimer)
        .field("timeLeft", &SheepAreaController::timeLeft)
        .field("returnFlag", &SheepAreaController::returnFlag)
        .field("backFlag", &SheepAreaController::backFlag)
        .field("firstVal", &SheepAreaController::firstVal)
        .field("decrease", &SheepAreaController::decrease);
    // The text "update" is bound to the member updateButton, as a C++ class can't have a data
    // member and a method both called update. Changing the text to match the member would break
    // the link with scenes that use "update".
    registry.add<YarnAreaController>("YarnAreaController")
        .field("inTutorial", &YarnAreaController::inTutorial)
        .field("generatedYarn", &YarnAreaController::generatedYarn)
        .field("updateLevel", &YarnAreaController::updateLevel)
        .field("yarnCountText", &YarnAreaController::yarnCountText)
        .field("update", &YarnAreaController::updateButton)
        .field("returnFlag", &YarnAreaController::returnFlag)
        .field("backFlag", &YarnAreaController::backFlag);
    registry.add<BoilerAreaController>("BoilerAreaController")
        .field("inTutorial", &BoilerAreaController::inTutorial)
        .field("generatedRopeColor", &BoilerAreaController::generatedRopeColor)
        .field("generatedRope", &BoilerAreaController::generatedRope)
        .field("collectedRed", &BoilerAreaController::collectedRed)
        .field("collectedYellow", &BoilerAreaController::collectedYellow)
        .field("collectedBlue", &BoilerAreaController::collectedBlue)
        .field("collectedGreen", &BoilerAreaController::collectedGreen)
        .field("collectedOrange", &BoilerAreaController::collectedOrange)
        .field("collectedPurple", &BoilerAreaController::collectedPurple)
        .field("ropeCountText", &BoilerAreaController::ropeCountText)
        .field("returnFlag", &BoilerAreaController::returnFlag)
        .field("backFlag", &BoilerAreaController::backFlag);
    // generatedRope is a field name in the boiler's controller too. Each belongs to its own
    // component, so setting one leaves the other as it is.
    registry.add<TailorAreaController>("TailorAreaController")
        .field("inTutorial", &TailorAreaController::inTutorial)
        .field("selectedRope", &TailorAreaController::selectedRope)
        .field("generatedRope", &TailorAreaController::generatedRope)
        .field("generatedColoredRope", &TailorAreaController::generatedColoredRope)
        .field("generatedRedRope", &TailorAreaController::generatedRedRope)
        .field("generatedBlueRope", &TailorAreaController::generatedBlueRope)
        .field("generatedGreenRope", &TailorAreaController::generatedGreenRope)
        .field("generatedYellowRope", &TailorAreaController::generatedYellowRope)
        .field("generatedOrangeRope", &TailorAreaController::generatedOrangeRope)
        .field("generatedPurpleRope", &TailorAreaController::generatedPurpleRope)
        .field("coloredRopeCountText", &TailorAreaController::coloredRopeCountText)
        .field("returnFlag", &TailorAreaController::returnFlag)
        .field("backFlag", &TailorAreaController::backFlag);
}

void registerDragDrop(engine::Registry& registry) {
    // The running state is registered beside the references. Each flag starts as false in its
    // class, here and in DragLine, so data that leaves them out begins with no drag running.
    registry.add<DragItem>("DragItem")
        .field("hint", &DragItem::hint)
        .field("congrats", &DragItem::congrats)
        .field("colorController", &DragItem::colorController)
        .field("firstPosition", &DragItem::firstPosition)
        .field("firstColor", &DragItem::firstColor)
        .field("finalColor", &DragItem::finalColor)
        .field("isClickedObject", &DragItem::isClickedObject)
        .field("returnFlag", &DragItem::returnFlag)
        .field("stayFlag", &DragItem::stayFlag)
        .field("finalFlag", &DragItem::finalFlag)
        .field("insideFlag", &DragItem::insideFlag)
        .field("finishFlag", &DragItem::finishFlag);
    // slider takes the object, not the control: attach() fetches the Slider component from it.
    // DragLine::start() overwrites firstPosition with the place of point whenever point is set, so
    // a value given before then doesn't last.
    registry.add<DragLine>("DragLine")
        .field("slider", &DragLine::slider)
        .field("spool", &DragLine::spool)
        .field("arrow1", &DragLine::arrow1)
        .field("arrow2", &DragLine::arrow2)
        .field("panel", &DragLine::panel)
        .field("origin", &DragLine::origin)
        .field("point", &DragLine::point)
        .field("firstPosition", &DragLine::firstPosition)
        .field("lastKnownMousePos", &DragLine::lastKnownMousePos)
        .field("isClickedObject", &DragLine::isClickedObject)
        .field("returnFlag", &DragLine::returnFlag)
        .field("stayFlag", &DragLine::stayFlag)
        .field("finalFlag", &DragLine::finalFlag);
}

// The shearing game; the router reads "Mask Camera" InputManager.finishFlag through these fields.
void registerShearing(engine::Registry& registry) {
    // The text "finishFlag" is what ties the router to this class. Renaming it here would still
    // compile, yet leave the router asking for a name that is gone.
    registry.add<InputManager>("InputManager")
        .field("topName", &InputManager::topName)
        .field("underName", &InputManager::underName)
        .field("scissor", &InputManager::scissor)
        .field("marginCircle", &InputManager::marginCircle)
        .field("effect", &InputManager::effect)
        .field("puff", &InputManager::puff)
        .field("congrats", &InputManager::congrats)
        .field("otherSound", &InputManager::otherSound)
        .field("j", &InputManager::j)
        .field("corner1", &InputManager::corner1)
        .field("corner2", &InputManager::corner2)
        .field("corner3", &InputManager::corner3)
        .field("corner4", &InputManager::corner4)
        .field("corner1Flag", &InputManager::corner1Flag)
        .field("corner2Flag", &InputManager::corner2Flag)
        .field("corner3Flag", &InputManager::corner3Flag)
        .field("corner4Flag", &InputManager::corner4Flag)
        .field("insideFlag", &InputManager::insideFlag)
        .field("finishFlag", &InputManager::finishFlag);
    // ScreenRect, rt and newHolePosition are made at run time and have no scene form.
    registry.add<MaskCamera>("MaskCamera")
        .field("scissor", &MaskCamera::scissor)
        .field("Dust", &MaskCamera::Dust)
        .field("tex", &MaskCamera::tex)
        .field("EraserMaterial", &MaskCamera::EraserMaterial)
        .field("firstFrame", &MaskCamera::firstFrame);
    // Not the whole list for this scene: requireLookups() adds "Main Camera" to "Cut" and names
    // "Other" again. Look in both places before renaming an object.
    registry.requireObjects("Cut", {"Mask Camera", "Sound", "Other"});
}

// What buttons in scene data may call.
void registerMethods(engine::ComponentMethods& methods) {
    // The template argument gives the class and the text gives the method, so a C++ method can be
    // renamed freely as long as its text stays. These entries go into the global method table, not
    // into the registry that holds the fields.
    methods.add<SceneManagement>("loadScene", &SceneManagement::loadScene);
    methods.add<SceneManagement>("loadTutorialScene", &SceneManagement::loadTutorialScene);
    methods.add<SceneManagement>("setMusic", &SceneManagement::setMusic);
    methods.add<SceneManagement>("setSound", &SceneManagement::setSound);
    // Of the stations, only the pen and the yarn have a method here; the boiler and the tailor
    // have none.
    methods.add<SheepAreaController>("increaseSheep", &SheepAreaController::increaseSheep);
    methods.add<YarnAreaController>("updateYarnLevel", &YarnAreaController::updateYarnLevel);
}

// The objects the code above looks up by name, scene by scene, for the scene checker.
void requireLookups(engine::Registry& registry) {
    // The tutorial map repeats this list by hand further down, with "GameFlowManagerTutorial" in
    // place of "GameFlowManager"; a new station looked up on both maps has to be added to both.
    const std::vector<std::string> hub = {"GameFlowManager", "SheepController", "YarnController", "BoilerController",
                                          "TailorController", "GameLevelStatus"};
    // Shared by both maps, so that one entry covers the two. An object found on only one of them
    // doesn't belong here.
    const std::vector<std::string> mapWidgets = {
        "Main Camera", "InnerPanel", "Load_Anim", "SheepTimer", "Game1", "UpdateSheep", "YarnTimer", "YarnPanel",
        "BoilerTimer", "BoilerPanel", "TailorTimer", "TailorPanel", "StoreTimer", "StorePanel", "SheepPanel",
        "CoinPanel", "Music", "Sound"};
    registry.requireObjects("Main", {"Main Camera", "Music", "Sound", "MusicON", "SoundON"});
    registry.requireObjects("Map", mapWidgets);
    registry.requireObjects("Map", hub);
    registry.requireObjects("MapTutorial", mapWidgets);
    registry.requireObjects("MapTutorial", {"GameFlowManagerTutorial", "SheepController", "YarnController",
                                            "BoilerController", "TailorController", "GameLevelStatus"});
    // "Sound" is a scene in these two loops, but an object in the lists above. "Store" and "Help"
    // are in the first loop only, so "Other" is not required of them.
    for (const char* scene : {"Cut", "Rope", "Sound", "Tailor", "Store", "Help"})
        registry.requireObjects(scene, {"Main Camera"});
    for (const char* scene : {"Cut", "Rope", "Sound", "Tailor"}) registry.requireObjects(scene, {"Other"});
}

}  // namespace

// Has to run before a scene that uses these names is loaded. A component whose helper isn't called
// from here compiles, but gets no name from this function for scenes to use.
void registerGameComponents(engine::Registry& registry) {
    registerShell(registry);
    registerStations(registry);
    registerDragDrop(registry);
    registerShearing(registry);
    registerSpinning(registry);
    registerDyeing(registry);
    registerSewing(registry);
    registerStore(registry);
    registerHelp(registry);
    registerMapLife(registry);
    registerFeedback(registry);
    registerTutorial(registry);
    registerMethods(engine::ComponentMethods::global());
    requireLookups(registry);
}

}  // namespace game
