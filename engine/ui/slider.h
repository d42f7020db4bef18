#pragma once
// A UI slider: a value between minValue and maxValue that the player sets by pressing or dragging
// along its track. The handle (handleRect) sits at the value along its parent, the track; the
// fill (fillRect) covers the track up to it. onValueChanged runs once for each change of the
// value, from the player or from code, never for a value that stays the same.
#include "engine/core/ref.h"
#include "engine/ui/field_property.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    // For code that restores a value without it counting as a change (scene data, saves).
    void setValueWithoutNotify(float value) { set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    void onEnable() override { updateVisuals(); }

    void onPointerDown(const PointerEvent& event) override;
    void onInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void onDrag(const PointerEvent& event) override;

private:
    friend void registerUiComponents(Registry& registry);

    void set(float value, bool notify);
    void updateVisuals();
    int axis() const;
    bool reversed() const;
    // The rectangle the pointer is measured in: the handle's parent, else the fill's parent.
    RectTransform* track() const;
    void followPointer(const PointerEvent& event);

    float value_ = 0.0f;
    Vec2 grabOffset_;  // where on the handle the press took it, so it does not jump
    FieldProperty<Slider, float> valueField_{*this, &Slider::value, &Slider::setValueWithoutNotify};
};

template <>
struct EnumNames<Slider::Direction> {
    static constexpr std::array<std::pair<Slider::Direction, const char*>, 4> values{{
        {Slider::Direction::LeftToRight, "LeftToRight"},
        {Slider::Direction::RightToLeft, "RightToLeft"},
        {Slider::Direction::BottomToTop, "BottomToTop"},
        {Slider::Direction::TopToBottom, "TopToBottom"},
    }};
};

}  // namespace engine
