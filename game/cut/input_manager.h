#pragma once
// The shearing game's judge, on "Mask Camera": where the blades pass over fresh wool it leaves a
// shearing mark (with an effect, and a puff of wool every second mark), it notes the four corners
// of the fleece as the blades reach them, and once enough marks are placed and every corner is
// reached it credits the pen and returns to the map. The visible cut is MaskCamera's business.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/io/scene_library.h"

namespace game {

class InputManager : public engine::Component {
public:
    static constexpr int kMarksToFinish = 95;
    static constexpr float kCutAboveFinger = 2.0f;  // the blades' tips, in world units above the finger

    std::string topName;                       // hidden when the shearing is done
    std::string underName;                     // the collider that counts as wool under the blades
    engine::Ref<engine::GameObject> scissor;   // carries the drag and the snipping animation
    engine::TemplateName marginCircle;         // the mark left where wool is cut
    engine::TemplateName effect;               // placed with every mark
    engine::TemplateName puff;                 // placed with every second mark
    engine::Ref<engine::GameObject> congrats;  // shown when the shearing is done
    engine::Ref<engine::GameObject> otherSound;
    int j = 0;  // marks placed
    engine::Ref<engine::GameObject> corner1;
    engine::Ref<engine::GameObject> corner2;
    engine::Ref<engine::GameObject> corner3;
    engine::Ref<engine::GameObject> corner4;
    bool corner1Flag = false;
    bool corner2Flag = false;
    bool corner3Flag = false;
    bool corner4Flag = false;
    bool insideFlag = false;  // a mark was placed this frame
    bool finishFlag = false;  // read by the router

    void start() override;
    void update() override;

    engine::Sequence finishCurrentGame();

private:
    bool scissorsHeld() const;
    void cutAt(engine::Vec2 point);
    void placeMark(engine::Vec2 point);
    void snip();
    void reachCorner(engine::Vec2 point);
    void stopSnipping();
    bool sheared() const;
    void finish();
};

}  // namespace game
