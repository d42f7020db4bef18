/*
 * Registers the feedback components by name; only UpgradePrice has fields to fill, while the other
 * three find what they need on their own object or by lookup.
 */
#include "game/feedback/feedback_components.h"

#include "game/feedback/keep_on_screen.h"
#include "game/feedback/next_sheep_text.h"
#include "game/feedback/pen_picture.h"
#include "game/feedback/upgrade_price.h"

namespace game {

void registerFeedback(engine::Registry& registry) {
    registry.add<UpgradePrice>("UpgradePrice")
        .field("station", &UpgradePrice::station)
        .field("refusal", &UpgradePrice::refusal);
    registry.add<PenPicture>("PenPicture");
    registry.add<NextSheepText>("NextSheepText");
    registry.add<KeepOnScreen>("KeepOnScreen");
}

}  // namespace game
