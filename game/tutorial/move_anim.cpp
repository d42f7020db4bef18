/*
 * Moves an object by one interpolation step per update: run() sets the ends and rewinds the
 * progress, and update() places the object through place() until the end is reached.
 */
#include "game/tutorial/move_anim.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace game {

void MoveAnim::run(engine::Vec3 from, engine::Vec3 to, float seconds) {
    firstPos = from;
    lastPos = to;
    duration = seconds;
    lerp = 0.0f;
    isPlay = true;
    // isDone is left alone here; the code that waits for it clears it, as Tutorial::pan does.
    isIdle = false;
}

void MoveAnim::update() {
    if (!isPlay) return;
    // Placing comes before advancing, so progress 1 is still drawn: steps of 0.5 place the object
    // at 0, 0.5 and 1.
    place(firstPos + (lastPos - firstPos) * std::clamp(lerp, 0.0f, 1.0f));
    if (lerp < 1.0f) {
        // A zero duration jumps to the end rather than dividing by it.
        lerp = duration > 0.0f ? lerp + engine::Time::deltaTime() / duration : 1.0f;
        return;
    }
    isPlay = false;
    isDone = true;
    lerp = 0.0f;
}

void MoveAnim::place(engine::Vec3 at) {
    if (!isScroll) {
        transform().setPosition(at);
        return;
    }
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) rect->setAnchoredPosition({at.x, at.y});
}

}  // namespace game
