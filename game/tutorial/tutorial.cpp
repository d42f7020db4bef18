#include "game/tutorial/tutorial.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/map_controller/pinch_zoom.h"
#include "game/map_controller/veg_controller.h"
#include "game/scene_manager/scene_management.h"
#include "game/tutorial/move_anim.h"
#include "game/utility/move_towards.h"
#include "game/utility/services.h"

namespace game {
namespace {

// The router decides on a request in the frame after it; by then a load shows its cover.
constexpr float kGateSettles = 0.1f;

void enablePinch() {
    if (auto* zoom = findComponent<PinchZoom>("Main Camera")) zoom->setEnabled(true);
}

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

// A request the router took is on its way: its loading cover is up.
bool loadUnderWay() {
    auto* cover = findComponent<engine::SpriteRenderer>("Load_Anim");
    return cover && cover->enabled();
}

}  // namespace

void Tutorial::start() {
    disarm();
    inTutorial = prefs().getInt("inTutorial") != 0;
    if (hand) handStart = hand->transform().position();
    const int step = prefs().getInt("tutorialOrder");
    if (inTutorial && step >= kPassComplete) {
        tutorialOrder = 0;  // the replay starts over
        moveOrder = 1;
        return;
    }
    tutorialOrder = step;
    resumeAt(step);
}

// Puts the map and the pointer where the previous step left them, and sets off the next move.
void Tutorial::resumeAt(int step) {
    switch (step) {
        case 0:
            moveOrder = 1;
            break;
        case 1:
            sceneName = "Cut";
            moveOrder = 2;
            break;
        case 2:
            placePointer(tutorialPos2);
            sceneName = "Rope";
            moveOrder = 3;
            break;
        case 3:
            placePanel(kTailorSideX);
            placePointer(tutorialPos3);
            // The map pans away under the skip control's corner: it waits on the other side.
            if (skipButton) {
                engine::Transform& skip = skipButton->gameObject().transform();
                const engine::Vec3 at = skip.position();
                skip.setPosition({-at.x, at.y, at.z});
            }
            sceneName = "Sound";
            moveOrder = 4;
            break;
        case 4:
            placePanel(kShedSideStartX);
            placePointer(tutorialPos4);
            sceneName = "Tailor";
            moveOrder = 5;
            break;
        case 5:
            placePanel(kTailorSideX);
            placePointer(tutorialPos5);
            sceneName = "Store";
            moveOrder = 6;
            break;
        case kPassComplete:
            restoreFreePlay();
            break;
        default:
            break;  // a step the game never writes: everything stays still, the skip still works
    }
}

void Tutorial::restoreFreePlay() {
    if (engine::GameObject* content = find("InnerPanel")) innerPanel = content->getComponent<engine::RectTransform>();
    if (innerPanel) {
        const float saved = prefs().getFloat("ScrollPos");
        const float x = saved == 0.0f ? kMaxScrollX : std::clamp(saved, kMinScrollX, kMaxScrollX);
        innerPanel->setAnchoredPosition({x, 0.0f});
    }
    handOverToPlayer();
}

// What the map is once the pass is over: the help button back, the farm the player's to drag and
// pinch, no guide. The hand goes too (a finished pass's map would otherwise show it pointing at
// nothing).
void Tutorial::handOverToPlayer() {
    if (skipButton) skipButton->gameObject().setActive(false);
    setActive(hand.get(), false);
    setActive(helpBtn.get(), true);
    if (engine::GameObject* view = gamePanel ? gamePanel->gameObject().parent() : nullptr)
        if (auto* drag = view->getComponent<engine::ScrollRect>()) drag->setEnabled(true);
    enablePinch();
    gameObject().setActive(false);
}

void Tutorial::placePanel(float x) {
    if (gamePanel) gamePanel->setAnchoredPosition({x, gamePanel->anchoredPosition().y});
}

void Tutorial::placePointer(engine::Vec3 station) { transform().setPosition(station); }

void Tutorial::update() {
    switch (moveOrder) {
        case 1: glideHand(); break;
        case 2: glidePointer(tutorialPos2); break;
        case 3: pan(kTailorSideX, tutorialPos3); break;
        case 4: pan(kShedSideX, tutorialPos4); break;
        case 5: pan(kTailorSideX, tutorialPos5); break;
        case 6: glidePointer(tutorialPos6); break;
        default: break;
    }
}

std::optional<engine::Vec3> Tutorial::handTarget() const {
    switch (tutorialOrder) {
        case 0: return handPosition1;
        case 1: return handPosition2;
        case 2: return handPosition3;
        case 3: return handPosition4;
        case 4: return handPosition5;
        case 5: return handPosition6;
        default: return std::nullopt;
    }
}

void Tutorial::glideHand() {
    const std::optional<engine::Vec3> target = handTarget();
    if (!hand || !target) return;
    engine::Transform& at = hand->transform();
    if (distance(at.localPosition(), *target) > kArrived) {
        at.setLocalPosition(moveTowards(at.localPosition(), *target, kHandSpeed * engine::Time::deltaTime()));
        return;
    }
    moveOrder = 0;
    at.setLocalPosition(*target);
    if (auto* tap = hand->getComponent<engine::Animation>()) tap->play();
    arm();
}

void Tutorial::glidePointer(engine::Vec3 station) {
    const engine::Vec3 at = transform().position();
    if (distance(at, station) > kArrived) {
        transform().setPosition(moveTowards(at, station, kPointerSpeed * engine::Time::deltaTime()));
        return;
    }
    moveOrder = 1;
    transform().setPosition(station);
}

// The map and the pointer travel together, so that the pointer arrives with its station.
void Tutorial::pan(float x, engine::Vec3 station) {
    MoveAnim* panel = gamePanel ? gamePanel->gameObject().getComponent<MoveAnim>() : nullptr;
    MoveAnim* pointer = gameObject().getComponent<MoveAnim>();
    if (!panel || !pointer) return;
    if (panel->isIdle && pointer->isIdle) {
        const engine::Vec2 from = gamePanel->anchoredPosition();
        panel->run({from.x, from.y, 0.0f}, {x, from.y, 0.0f}, kPanSeconds);
        pointer->run(transform().position(), station, kPanSeconds);
        return;
    }
    if (!panel->isDone || !pointer->isDone) return;
    panel->isDone = false;
    pointer->isDone = false;
    placePanel(x);
    placePointer(station);
    moveOrder = 1;
}

engine::Button* Tutorial::pointerButton() const {
    engine::GameObject* face = gameObject().childCount() > 0 ? gameObject().child(size_t{0}) : nullptr;
    return face ? face->getComponent<engine::Button>() : nullptr;
}

// The button only catches taps while it has a step to run: before that, and while the pointer
// travels, a tap goes through to whatever lies under it (a plot, a station's own button).
void Tutorial::arm() {
    disarm();
    engine::Button* button = pointerButton();
    if (!button) return;
    armed_ = button->onClick.addListener([this] { stepAction(); });
    catchTaps(true);
}

void Tutorial::disarm() {
    removeStepAction();
    catchTaps(false);
}

void Tutorial::removeStepAction() {
    if (engine::Button* button = pointerButton(); button && armed_) button->onClick.removeListener(*armed_);
    armed_.reset();
}

void Tutorial::catchTaps(bool on) {
    if (engine::Button* button = pointerButton())
        if (engine::Image* face = button->image()) face->raycastTarget = on;
}

// One tap, one request: while the router decides the button swallows further taps (the station's
// own button under it must not ask again), and it wakes again when the stock was refused (the
// alert plays and the player may try once there is some).
void Tutorial::stepAction() {
    if (tutorialOrder == 0) {
        collectColors();
        return;
    }
    removeStepAction();
    openTutorialScenes(sceneName);
    startSequence(rearmIfRefused());
}

engine::Sequence Tutorial::rearmIfRefused() {
    co_await engine::waitSeconds(kGateSettles);
    if (!loadUnderWay()) arm();
}

void Tutorial::openTutorialScenes(const std::string& name) {
    if (auto* router = findComponent<SceneManagement>("Main Camera")) router->loadScene(name);
}

void Tutorial::collectColors() {
    disarm();  // the field is harvested once
    if (engine::GameObject* field = find("Tarla"))
        for (size_t i = 0; i < field->childCount(); ++i) {
            engine::GameObject* plot = field->child(i);
            engine::GameObject* flower = plot->childCount() > 0 ? plot->child(size_t{0}) : nullptr;
            if (auto* veg = flower ? flower->getComponent<VegController>() : nullptr) veg->grabController();
        }
    if (hand) {
        hand->transform().setPosition(handStart);
        if (auto* tap = hand->getComponent<engine::Animation>()) tap->stop();
    }
    startSequence(delayForField());
}

engine::Sequence Tutorial::delayForField() {
    tutorialOrder = 1;
    prefs().setInt("tutorialOrder", 1);
    co_await engine::waitSeconds(kFieldSeconds);
    moveOrder = 2;
    sceneName = "Cut";
}

void Tutorial::closeTutorial() {
    if (inTutorial) {
        if (leaving_) return;  // one skip, one request for the map
        leaving_ = true;
        if (engine::GameObject* hub = find("GameFlowManagerTutorial")) scene().destroy(hub);
        prefs().setInt("inTutorial", 0);
        prefs().setInt("tutorialOrder", kPassComplete);
        openTutorialScenes("Map");
        return;
    }
    moveOrder = 0;
    disarm();
    if (gamePanel)
        if (auto* panel = gamePanel->gameObject().getComponent<MoveAnim>()) panel->setEnabled(false);
    if (auto* pointer = gameObject().getComponent<MoveAnim>()) pointer->setEnabled(false);
    setEnabled(false);
    prefs().setInt("tutorialOrder", kPassComplete);
    handOverToPlayer();
}

}  // namespace game
