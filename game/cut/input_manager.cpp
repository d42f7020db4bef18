/*
 * Turns the held touch into shearing: each frame a point above the finger is tested against the
 * wool and the corners, and once both goals are met the game is credited and closed. update()
 * drives it all: cutAt() places a mark or merely snips, reachCorner() raises the corner flags, and
 * sheared() reads the count and flags those two leave behind. Wool is cut only while the scissors'
 * DragItem says it is held. finish() then disables the component and starts the return to the map.
 */
#include "game/cut/input_manager.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/io/scene_library.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/cut/sheep_area_controller.h"
#include "game/drag_drop/drag_item.h"
#include "game/drag_drop/drag_touch.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/automatic_return.h"
#include "game/utility/checkpoint.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

// Only fresh wool gives exactly this many colliders under the blades (the sheep's body and the
// wool): where a mark already lies, its own collider makes one more.
constexpr size_t kFreshWoolHits = 2;
constexpr int kSnipSound = 2;
constexpr int kFinishSound = 1;
constexpr int kShearingStep = 2;

// The copy is set at depth zero without rotation, whatever its template's pose. The result can be
// null, so a caller that goes on to use it must check.
engine::GameObject* copyAt(const engine::TemplateName& what, engine::Vec2 point) {
    engine::GameObject* copy = engine::instantiate(what.name);
    if (copy) {
        copy->transform().setPosition({point.x, point.y, 0.0f});
        copy->transform().setRotation(0.0f);
    }
    return copy;
}

engine::AudioSource* audioOf(const engine::GameObject* object) {
    return object ? object->getComponent<engine::AudioSource>() : nullptr;
}

// The corner test is made in the plane: the touch's depth (the camera's) never meets a flat sprite.
bool coversInPlane(const engine::GameObject* corner, engine::Vec2 point) {
    const auto* sprite = corner ? corner->getComponent<engine::SpriteRenderer>() : nullptr;
    // A missing corner or sprite covers nothing, so reachCorner() cannot raise its flag.
    if (!sprite) return false;
    const engine::Bounds bounds = sprite->bounds();
    // Extents are half sizes and the edge counts: centre 3 with extent 1 covers x from 2 to 4.
    return std::abs(point.x - bounds.center.x) <= bounds.extents.x &&
           std::abs(point.y - bounds.center.y) <= bounds.extents.y;
}

}  // namespace

void InputManager::start() { otherSound = find("Other"); }

void InputManager::update() {
    const engine::Input& input = engine::Engine::get().input();
    if (input.button(0)) {
        insideFlag = false;
        if (const auto touch = touchWorldPoint()) {
            // A finger at (1, 3) cuts at (1, 5). Marks and corners are both tested at this raised
            // point.
            const engine::Vec2 cut{touch->x, touch->y + kCutAboveFinger};
            cutAt(cut);
            reachCorner(cut);
        }
    } else if (input.buttonUp(0)) {
        stopSnipping();
    }
    if (sheared()) finish();
}

bool InputManager::scissorsHeld() const {
    const DragItem* drag = scissor ? scissor->getComponent<DragItem>() : nullptr;
    return drag && drag->isClickedObject;
}

void InputManager::cutAt(engine::Vec2 point) {
    const std::vector<engine::Collider2D*> hits = engine::Physics2D::collidersAtPoint(point);
    for (const engine::Collider2D* hit : hits) {
        if (!scissorsHeld() || hit->gameObject().name() != underName) continue;
        // The hits were gathered before any mark is placed, so their number holds for the whole
        // loop. Two hits place a mark; a third, from an older mark, makes it a snip.
        if (hits.size() == kFreshWoolHits)
            placeMark(point);
        else
            snip();
    }
}

void InputManager::placeMark(engine::Vec2 point) {
    // The name takes the count before it grows, the puff the count after: the first mark is
    // "Circle0", and "Circle1" brings j to 2 and the first puff.
    if (engine::GameObject* mark = copyAt(marginCircle, point)) mark->setName("Circle" + std::to_string(j));
    ++j;
    copyAt(effect, point);
    insideFlag = true;
    if (j % 2 == 0) copyAt(puff, point);
}

void InputManager::snip() {
    playAnimationOnce(scissor.get());
    playEffectUnlessPlaying<OtherSounds>(otherSound, kSnipSound);
}

void InputManager::reachCorner(engine::Vec2 point) {
    // Each corner is paired with a pointer to its flag, so the loop writes to the member itself.
    const std::array<std::pair<engine::GameObject*, bool*>, 4> corners{{
        {corner1.get(), &corner1Flag},
        {corner2.get(), &corner2Flag},
        {corner3.get(), &corner3Flag},
        {corner4.get(), &corner4Flag},
    }};
    for (const auto& [corner, reached] : corners) {
        if (!*reached && coversInPlane(corner, point)) {
            *reached = true;
            return;  // one corner a frame
        }
    }
}

void InputManager::stopSnipping() {
    if (engine::AudioSource* audio = audioOf(otherSound.get())) audio->stop();
    if (auto* animation = scissor ? scissor->getComponent<engine::Animation>() : nullptr) animation->stop();
}

bool InputManager::sheared() const {
    // The count can pass 95 while a corner is still unreached, so it is compared with "at least".
    return j >= kMarksToFinish && corner1Flag && corner2Flag && corner3Flag && corner4Flag;
}

void InputManager::finish() {
    finishFlag = true;
    if (engine::AudioSource* audio = audioOf(find("Mask Camera"))) audio->stop();
    if (auto* animation = scissor ? scissor->getComponent<engine::Animation>() : nullptr) animation->stop();
    if (auto* pen = findComponent<SheepAreaController>("SheepController")) {
        // This must precede markProgress(): in the "Cut" scene the pen's save() stores one sheep
        // fewer only while the flag is up. With 3 sheep it stores 2, and the count in memory stays
        // 3 until the map takes the sheep.
        pen->returnFlag = true;
        advanceTutorialOrder(kShearingStep);
        markProgress();  // the sheep and its yarn are saved where the map will count them
    }
    if (engine::GameObject* top = find(topName)) top->setActive(false);
    // The count and corner flags still satisfy sheared(), so an enabled component would finish
    // again next frame.
    setEnabled(false);
    if (congrats) congrats->setActive(true);
    if (auto* sound = findComponent<SoundManager>("Sound")) sound->PlaySound(kFinishSound);
    startSequence(finishCurrentGame());
}

engine::Sequence InputManager::finishCurrentGame() { return returnToMapAfterFinish(); }

}  // namespace game
