/*
 * Makes the tutorial's two components known to the engine by name: their fields through the
 * registry passed in, and three Tutorial methods through the global method table. It also declares
 * the objects that both map scenes must contain, because the tutorial finds them by name at run
 * time.
 */
#include "game/tutorial/tutorial_components.h"

#include "engine/io/component_methods.h"
#include "game/tutorial/move_anim.h"
#include "game/tutorial/tutorial.h"

namespace game {

void registerTutorial(engine::Registry& registry) {
    // The strings are lookup keys: fieldFlag() and its siblings find a field by type and field
    // name, so a renamed key no longer matches its callers. Values given to inTutorial and
    // tutorialOrder do not last, as Tutorial::start() overwrites both from the preferences.
    registry.add<Tutorial>("Tutorial")
        .field("inTutorial", &Tutorial::inTutorial)
        .field("gamePanel", &Tutorial::gamePanel)
        .field("hand", &Tutorial::hand)
        .field("helpBtn", &Tutorial::helpBtn)
        .field("skipButton", &Tutorial::skipButton)
        .field("sceneName", &Tutorial::sceneName)
        .field("tutorialOrder", &Tutorial::tutorialOrder)
        .field("moveOrder", &Tutorial::moveOrder)
        .field("innerPanel", &Tutorial::innerPanel)
        .field("handStart", &Tutorial::handStart)
        .field("handPosition1", &Tutorial::handPosition1)
        .field("handPosition2", &Tutorial::handPosition2)
        .field("handPosition3", &Tutorial::handPosition3)
        .field("handPosition4", &Tutorial::handPosition4)
        .field("handPosition5", &Tutorial::handPosition5)
        .field("handPosition6", &Tutorial::handPosition6)
        .field("tutorialPos2", &Tutorial::tutorialPos2)
        .field("tutorialPos3", &Tutorial::tutorialPos3)
        .field("tutorialPos4", &Tutorial::tutorialPos4)
        .field("tutorialPos5", &Tutorial::tutorialPos5)
        .field("tutorialPos6", &Tutorial::tutorialPos6);
    // isIdle has to be true on both the panel and the pointer for Tutorial::pan to start them;
    // otherwise it waits for their isDone.
    registry.add<MoveAnim>("MoveAnim")
        .field("isPlay", &MoveAnim::isPlay)
        .field("isDone", &MoveAnim::isDone)
        .field("isIdle", &MoveAnim::isIdle)
        .field("isScroll", &MoveAnim::isScroll)
        .field("firstPos", &MoveAnim::firstPos)
        .field("lastPos", &MoveAnim::lastPos)
        .field("duration", &MoveAnim::duration)
        .field("lerp", &MoveAnim::lerp);
    // This table is global, so the entries do not depend on which registry was passed in.
    engine::ComponentMethods& methods = engine::ComponentMethods::global();
    methods.add<Tutorial>("closeTutorial", &Tutorial::closeTutorial);
    methods.add<Tutorial>("collectColors", &Tutorial::collectColors);
    methods.add<Tutorial>("openTutorialScenes", &Tutorial::openTutorialScenes);
    // Looked up by name: the field it harvests, the router, the pinch, the cover, the scroll content.
    for (const char* scene : {"Map", "MapTutorial"})
        registry.requireObjects(scene, {"Tarla", "Main Camera", "Load_Anim", "InnerPanel"});
}

}  // namespace game
