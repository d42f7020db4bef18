#pragma once
// A scroll view: dragging moves its content (a RectTransform, by its anchored position) within
// the view, along the axes that are switched on. Let go, the content keeps its velocity and slows
// down (inertia, by decelerationRate per second); past an end it springs back (Elastic), stops
// at the end (Clamped) or goes on (Unrestricted). Code may read and set the velocity, in content
// units per second. The content is expected to be a child of the view (or of the viewport).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the visible area; the scroll view's own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring back roughly takes
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the velocity left after one second
    Vec2 velocity;
    float scrollSensitivity = 160.0f;  // content units one wheel notch moves it

    bool isDragging() const { return dragging_; }

    void onInitializePotentialDrag(PointerEvent&) override { velocity = {}; }  // a touch stops a fling
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent&) override { dragging_ = false; }
    // The wheel pans at once and never past an end; a view that pans one way only takes the
    // wheel's turn that way (wheel down: on to the right, or down the list).
    void onScroll(const PointerEvent& event) override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Span {
        Vec2 min, max;
    };

    RectTransform& viewRect() const;
    Vec2 pointerInView(const PointerEvent& event) const;
    Span viewBounds() const;
    Span contentBounds() const;
    // How far the content, moved by delta, must still move to fill the view on each enabled axis.
    Vec2 offsetToFill(Vec2 delta) const;
    // Moves the content's anchored position, along the enabled axes only.
    void moveContent(Vec2 anchoredPosition);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static constexpr std::array<std::pair<ScrollRect::MovementType, const char*>, 3> values{{
        {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
        {ScrollRect::MovementType::Elastic, "Elastic"},
        {ScrollRect::MovementType::Clamped, "Clamped"},
    }};
};

}  // namespace engine
