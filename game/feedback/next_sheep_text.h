#pragma once
// The words in the pen's refusal bubble: how long until the next sheep is ready ("Next sheep in
// 1:20"), from the pen's own timer, written on the Text of its object while it is shown.
#include <string>

#include "engine/core/component.h"

namespace game {

class NextSheepText : public engine::Component {
public:
    void update() override;

    // "Next sheep in m:ss", the seconds rounded up so that 0:00 is never shown while waiting.
    static std::string wording(float secondsLeft);
};

}  // namespace game
