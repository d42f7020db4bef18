#pragma once
// The clothes shelf's pointer handling, on the main camera of the store and the help scene. The
// first 20 pixels of a gesture decide what it is: mainly sideways scrolls the shelf, mainly up or
// down pulls a copy of the cloth under the finger out of it, which then follows the finger until
// it is let go (ScrollItem settles where it lands). Two zones at the shelf's ends scroll it while
// the pointer rests on them.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/io/scene_library.h"
#include "engine/ui/scroll_rect.h"

namespace game {

class ScrollDragDrop : public engine::Component {
public:
    static constexpr float kGestureThreshold = 20.0f;  // screen pixels
    static constexpr float kZoneScrollSpeed = 1250.0f;  // shelf units per second
    static constexpr float kCopyColliderShare = 0.1f;
    static constexpr int kCopySortingOrder = 9;
    static constexpr float kCopyDepth = -1.0f;

    engine::Ref<engine::GameObject> currentItem;  // the copy following the pointer
    engine::TemplateName spawnItem;
    engine::Ref<engine::GameObject> spawnContainer;  // at the world origin, unrotated, unscaled
    engine::Ref<engine::ScrollRect> scrollPanel;
    engine::Ref<engine::GameObject> insideObj;  // left empty: a copy takes the first queue it meets
    float threshHoldX = 0.0f;
    float threshHoldY = 0.0f;
    bool scrolling = true;
    engine::Vec3 mouseLatePos;
    bool spawnFlag = true;
    bool isClickedObject = false;
    engine::Vec2 scrollVelocity;
    bool moveScroll = false;

    void update() override;

    engine::GameObject* spawnNewDragDropItem(engine::GameObject* selectedObject);

    void scrollLeftEnter();
    void scrollLeftExit();
    void scrollRightEnter();
    void scrollRightExit();

private:
    void measureGesture(engine::Vec3 pointer);
    void pressed(engine::Vec3 pointer);
    void drag();
    void pullCopy();
    void released();
    void setShelfScrolls(bool scrolls);
};

}  // namespace game
