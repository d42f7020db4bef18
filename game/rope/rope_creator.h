#pragma once
// The spinning game's rope maker, on "Main Camera": every 200 degrees of clockwise turning
// (counted by the wheel into `distance`, in hundreds of degrees) it hangs a new segment from the
// pivot, the rope so far hanging below it, and fills the progress bar. One segment past a full
// bar the yarn is spun: the wheel locks, the workshop is told, and the map comes back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace game {

class RopeCreator : public engine::Component {
public:
    // Segments a full bar takes, by spinning upgrade level.
    static constexpr int kSegmentsAtLevel1 = 40;
    static constexpr int kSegmentsAtLevel2 = 30;
    static constexpr int kSegmentsAtLevel3 = 20;

    engine::Ref<engine::GameObject> congrats;    // shown at the finish
    engine::Ref<engine::GameObject> joint;       // the segment every new one is copied from
    engine::Ref<engine::GameObject> pivotPoint;  // the rope hangs from its body
    engine::Ref<engine::GameObject> lastCreatedJoint;
    engine::Ref<engine::GameObject> otherSound;
    engine::Ref<engine::Image> barImage;  // filled as the rope grows
    float distance = 0.0f;                // clockwise turning since the last segment, in hundreds of degrees
    int barIndex = 0;                     // segments made
    int barIndexMax = 0;                  // a full bar
    bool finishFlag = false;              // read by the router
    engine::Color targetColor;            // given to new segments

    // The segments a full bar takes at an upgrade level; a level out of range counts as the
    // nearest end (anything below 3 but 2 as level 1).
    static int spinTarget(int updateLevel);

    void start() override;
    void update() override;

    // Recolours the whole rope to an HTML colour ("#FF0000FF"); one that cannot be read is clear.
    void ChangeColor(const std::string& colorCode);

private:
    void finish();
    void hangSegment();
};

}  // namespace game
