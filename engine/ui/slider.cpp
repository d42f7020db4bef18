/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track, then a value, and every change goes through set, which
 * redraws before it notifies. Anchors place both parts, so they follow the track when it is
 * resized.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/axis.h"
#include "engine/ui/image.h"

namespace engine {
int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::normalizedValue() const {
    // An empty range would divide by zero; it counts as the start.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) { setValue(lerp(minValue, maxValue, fraction)); }

void Slider::set(float value, bool notify) {
    // std::clamp needs its bounds in order, so minValue may be the larger one: with 10 and 0, a
    // value of 12 becomes 10.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    updateVisuals();  // listeners see the handle where the value puts it
    if (notify) onValueChanged.invoke(v);
}

void Slider::updateVisuals() {
    const float fraction = normalizedValue();
    // Right to left, a fraction of 0.25 shows at 0.75, and the fill spans 0.75 to 1.
    const float shown = reversed() ? 1.0f - fraction : fraction;
    if (fillRect) {
        Image* fillImage = fillRect->gameObject().getComponent<Image>();
        if (fillImage && fillImage->type == Image::Type::Filled) {
            // A filled image gets the plain fraction, not the mirrored one, and keeps its anchors.
            fillImage->setFillAmount(fraction);
        } else {
            Vec2 min{0, 0}, max{1, 1};
            if (reversed())
                along(min, axis()) = shown;
            else
                along(max, axis()) = shown;
            fillRect->setAnchors(min, max);
        }
    }
    if (handleRect) {
        Vec2 min{0, 0}, max{1, 1};
        along(min, axis()) = along(max, axis()) = shown;
        handleRect->setAnchors(min, max);
    }
}

RectTransform* Slider::track() const {
    if (handleRect) return handleRect->parentRectTransform();
    return fillRect ? fillRect->parentRectTransform() : nullptr;
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (!takesInput()) return;
    // A press on the handle keeps the value; one elsewhere on the track jumps there with no
    // offset.
    grabOffset_ = {};
    if (handleRect && handleRect->containsWorldPoint(event.worldPosition.xy()))
        grabOffset_ = handleRect->transform().inverseTransformPoint(event.worldPosition.xy());
    else
        followPointer(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (takesInput()) followPointer(event);
}

void Slider::followPointer(const PointerEvent& event) {
    RectTransform* area = track();
    if (!area) return;
    const Rect r = area->rect();
    const float length = along(Vec2{r.width, r.height}, axis());
    if (length <= 0.0f) return;
    // Measured from the track's low edge: 50 units along a track of 200 gives 0.25, or 0.75 when
    // reversed.
    const Vec2 local = area->transform().inverseTransformPoint(event.worldPosition.xy()) - r.min() - grabOffset_;
    const float fraction = std::clamp(along(local, axis()) / length, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

}  // namespace engine
