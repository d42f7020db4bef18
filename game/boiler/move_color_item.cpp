/*
 * Tells the button that made the drop when it meets or leaves "Kazan"; other colliders change
 * nothing.
 */
#include "game/boiler/move_color_item.h"

#include "engine/physics/collider_2d.h"
#include "game/boiler/drag_color_item.h"

namespace game {

void MoveColorItem::overBoiler(const engine::Collider2D& other, bool over) {
    if (other.gameObject().name() == "Kazan" && parent) parent->stayFlag = over;
}

}  // namespace game
