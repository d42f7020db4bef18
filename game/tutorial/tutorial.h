#pragma once
// The guided first pass through the chain, on the map's pointer. The pointer travels from station
// to station while the map pans along, a hand glides to the station's control and taps it in the
// air, and the pointer's button (its child 0) runs the step: harvest the field, or open the
// step's mini-game. Each mini-game writes the next step when it finishes, and the map, loaded
// again, picks the pass up there. Once the pass is complete (or skipped) the map is the player's:
// the pinch is switched on, the help button shown and the pointer put away.
//
// The same component runs the replay on "MapTutorial", where skipping goes back to the real map.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace game {

class MoveAnim;

class Tutorial : public engine::Component {
public:
    static constexpr int kPassComplete = 6;
    static constexpr float kHandSpeed = 15.0f;    // world units per second
    static constexpr float kPointerSpeed = 10.0f;  // world units per second
    static constexpr float kArrived = 0.01f;
    static constexpr float kPanSeconds = 2.5f;
    // The two ends of the map the pass pans between: the tailor's side and the shed's side.
    static constexpr float kTailorSideX = 389.9999f;
    static constexpr float kShedSideX = 2345.0f;
    static constexpr float kShedSideStartX = 2342.0f;  // where the sewing step finds the map
    // Where free play puts the map back: the saved scroll position within these, or the shed's
    // side when none was ever saved.
    static constexpr float kMinScrollX = 390.0f;
    static constexpr float kMaxScrollX = 2342.0f;
    static constexpr float kFieldSeconds = 1.5f;  // the harvest shows before the pointer leaves

    bool inTutorial = false;
    engine::Ref<engine::RectTransform> gamePanel;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> helpBtn;
    engine::Ref<engine::Button> skipButton;
    std::string sceneName;
    int tutorialOrder = 0;
    int moveOrder = 0;
    engine::Ref<engine::RectTransform> innerPanel;
    engine::Vec3 handStart;
    engine::Vec3 handPosition1, handPosition2, handPosition3, handPosition4, handPosition5, handPosition6;
    engine::Vec3 tutorialPos2, tutorialPos3, tutorialPos4, tutorialPos5, tutorialPos6;

    void start() override;
    void update() override;

    void closeTutorial();
    void collectColors();
    void openTutorialScenes(const std::string& name);
    engine::Sequence delayForField();

private:
    void resumeAt(int step);
    void restoreFreePlay();
    void handOverToPlayer();
    void placePanel(float x);
    void placePointer(engine::Vec3 station);

    void glideHand();
    void glidePointer(engine::Vec3 station);
    void pan(float x, engine::Vec3 station);
    std::optional<engine::Vec3> handTarget() const;

    engine::Button* pointerButton() const;
    void arm();
    void disarm();
    void removeStepAction();
    void catchTaps(bool on);
    void stepAction();
    engine::Sequence rearmIfRefused();

    std::optional<engine::ListenerHandle> armed_;  // the step action on the pointer's button
    bool leaving_ = false;                          // the replay was skipped: the map is on its way
};

}  // namespace game
