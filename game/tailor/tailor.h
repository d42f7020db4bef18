#pragma once
// The sewing game on "Main Camera": the player sweeps the needle (a slider) back and forth over
// the cloth, and every stretch of a sweep sewn past the farthest point reached so far lengthens
// the cloth. At full length the sewing is finished: the tailor shop will turn one rope of the
// thread's colour into a cloth when the map is back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"

namespace game {

class Tailor : public engine::Component {
public:
    static constexpr float kFinishedLength = 625.0f;  // UI units of cloth
    static constexpr float kLengthPerSweep = 240.0f;  // sewn by one whole sweep of the slider
    static constexpr int kTailorLayer = 8;            // the collision layer "Tailor": the cloth's

    std::string selectedRope = "Red";        // the thread's colour
    float direction = 1.0f;                  // 1: the sweep runs toward slider value 1; 0: toward 0
    float maxDirectionVal = 0.0f;            // the farthest slider value sewn on this sweep
    float startValue = 0.0f;                 // the cloth length shown
    float lerpValue = 0.0f;                  // the length it eases toward
    bool finalFlag = false;                  // read by the router and the pending-return saves
    engine::Ref<engine::Slider> slider;      // the needle; its handle is child 0 of its child 2
    engine::Ref<engine::ScrollRect> scroll;  // the cloth: "Scroll View", with a box collider
    engine::Ref<engine::GameObject> arrow;   // the hint, until the needle first moves
    engine::Ref<engine::GameObject> congrats;
    engine::Ref<engine::GameObject> lastPoint;       // the thread point at the needle
    engine::Ref<engine::GameObject> pointContainer;  // the other thread points
    engine::Ref<engine::GameObject> otherSound;      // "Other", the sewing machine's sounds

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void sliderValueChanged();
    engine::Sequence finishCurrentGame();

private:
    float clothLength() const;
    bool handleOverCloth() const;
    void sew(float stretch, float value);
    void turn(float newDirection, int sound);
    void finish();
};

}  // namespace game
