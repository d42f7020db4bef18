/*
 * Rewrites the label each frame from the pen's state; without a label or a pen the text stays as
 * it was.
 */
#include "game/feedback/next_sheep_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/text.h"
#include "game/cut/sheep_area_controller.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr int kGrowing = 1;  // the pen's status while a sheep grows
constexpr const char* kNoTimer = "Wait for the next sheep";

}  // namespace

std::string NextSheepText::wording(float secondsLeft) {
    // 79.2 seconds round up to 80 and read 1:20; zero or a negative time is held at 1 and reads
    // 0:01.
    const int seconds = std::max(1, static_cast<int>(std::ceil(secondsLeft)));
    char text[48];
    std::snprintf(text, sizeof text, "Next sheep in %d:%02d", seconds / 60, seconds % 60);
    return text;
}

void NextSheepText::update() {
    auto* label = gameObject().getComponent<engine::Text>();
    const auto* pen = findComponent<SheepAreaController>("SheepController");
    if (!label || !pen) return;
    label->text = pen->status == kGrowing ? wording(pen->nextSheepTimer) : kNoTimer;
}

}  // namespace game
