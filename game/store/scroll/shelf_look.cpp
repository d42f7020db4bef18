/*
 * Hides the difference between a world sprite and a UI picture from the code that dresses, dims
 * and counts shelf items. The active scene decides which component shelfLookOf looks for, and
 * setShelfAlpha works through that result. A missing item, label or component is passed over
 * without effect.
 */
#include "game/store/scroll/shelf_look.h"

#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr std::string_view kSpriteShelfScene = "Store";

engine::GameObject* countLabelOf(engine::GameObject* item) {
    engine::GameObject* holder = item ? item->child(0) : nullptr;
    return holder ? holder->child(0) : nullptr;
}

}  // namespace

ShelfLook shelfLookOf(engine::GameObject* item) {
    if (!item) return {};
    if (activeScene() == kSpriteShelfScene) {
        auto* sprite = item->getComponent<engine::SpriteRenderer>();
        // Both pointers lead into the same component, so they are set or null together and must
        // not be kept longer than the component lives.
        return sprite ? ShelfLook{&sprite->sprite, sprite} : ShelfLook{};
    }
    auto* image = item->getComponent<engine::Image>();
    return image ? ShelfLook{&image->sprite, image} : ShelfLook{};
}

void setShelfAlpha(engine::GameObject* item, float alpha) {
    if (const ShelfLook look = shelfLookOf(item); look.tint) {
        engine::Color color = look.tint->tint();
        color.a = alpha;
        look.tint->setTint(color);
    }
}

void setShelfCount(engine::GameObject* item, int count) {
    engine::GameObject* label = countLabelOf(item);
    if (!label) return;
    // Both label kinds are tried, so no scene check is needed here.
    if (auto* text = label->getComponent<engine::TextMesh>()) text->text = std::to_string(count);
    if (auto* text = label->getComponent<engine::Text>()) text->text = std::to_string(count);
}

void setPullable(engine::GameObject* item, bool pullable) {
    if (auto* collider = item ? item->getComponent<engine::BoxCollider2D>() : nullptr) collider->setEnabled(pullable);
}

}  // namespace game
