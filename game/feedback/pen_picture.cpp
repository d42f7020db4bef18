#include "game/feedback/pen_picture.h"

#include <array>

#include "engine/core/game_object.h"
#include "game/cut/sheep_area_controller.h"
#include "game/utility/services.h"

namespace game {
namespace {

// The order in which the places of Game1 are bought: the first place is there from the start.
constexpr std::array<size_t, 4> kPlacesInBuyingOrder{2, 1, 3, 0};
constexpr const char* kSheepInPlace = "Sheep";

}  // namespace

void PenPicture::update() {
    const auto* pen = findComponent<SheepAreaController>("SheepController");
    if (!pen) return;
    int ready = pen->generatedSheep;
    for (size_t index : kPlacesInBuyingOrder) {
        engine::GameObject* place = gameObject().child(index);
        if (!place || !place->activeSelf()) continue;
        if (engine::GameObject* sheep = place->child(kSheepInPlace)) {
            const bool shown = ready > 0;
            if (sheep->activeSelf() != shown) sheep->setActive(shown);
        }
        --ready;
    }
}

}  // namespace game
