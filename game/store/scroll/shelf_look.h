#pragma once
// How a shelf item shows: in the store a shelf item is a sprite among the customers, in the help
// scene it is a picture on the UI. Both scenes dress, dim and copy it the same way through this.
#include <string>
#include <string_view>

#include "engine/anim/tintable.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace game {

struct ShelfLook {
    engine::Sprite* sprite = nullptr;    // nullptr when the item has no picture of its scene's kind
    engine::Tintable* tint = nullptr;
};

// The sprite of a shelf item in "Store", its UI image anywhere else.
ShelfLook shelfLookOf(engine::GameObject* item);

// The item's alpha set, its colour kept.
void setShelfAlpha(engine::GameObject* item, float alpha);

// Writes the stock count into the label on the item's child 0's child 0 (a world text in the
// store, a UI text in the help scene).
void setShelfCount(engine::GameObject* item, int count);

// Switches the box collider the item is pulled by.
void setPullable(engine::GameObject* item, bool pullable);

}  // namespace game
