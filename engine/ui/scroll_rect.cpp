/*
 * Moves a content rectangle within a view by drag, by wheel and by its own momentum. Each path
 * works out an anchored position, uses offsetToFill to learn how far the content has left an end
 * of the view uncovered, and hands the result to moveContent, which drops motion on a switched-off
 * axis. While dragging_ is set, onDrag places the content from the start points onBeginDrag took,
 * and lateUpdate only measures velocity; otherwise lateUpdate spends that velocity as a glide or
 * springs the content back.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/axis.h"

namespace engine {
namespace {

constexpr float kStopSpeed = 1.0f;               // units per second below which movement ends
constexpr float kEdgeTolerance = 0.001f;         // overshoot that counts as none
constexpr float kRubberStiffness = 0.55f;        // how hard an elastic end resists being pulled out
constexpr float kDragVelocitySmoothing = 10.0f;  // per second, while a drag measures the velocity

// How far past an end a drag shows the content when the pointer has pulled it `overshoot`
// beyond: less and less the farther it goes, never more than the view's size.
float rubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // With a view of 100, a pull of 100 past the end shows about 35, and a pull of 1000 about 85.
    return (1.0f - 1.0f / (std::abs(overshoot) * kRubberStiffness / viewSize + 1.0f)) * viewSize *
           (overshoot < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` toward `target` over roughly `smoothTime` seconds;
// `speed` carries the spring's velocity from one step to the next.
float springToward(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), staying between 0 and 1 for any positive step, so a long frame does
    // not make the spring blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * dt;
    speed = (speed - omega * pull) * decay;
    float next = target + (change + pull) * decay;
    // True when the step reached or crossed the target from either side: from 0 toward 10, a next
    // of 10.5 becomes 10.
    if ((target - current > 0.0f) == (next > target)) {  // overshot: settle on the target
        next = target;
        speed = 0.0f;
    }
    return next;
}

}  // namespace

RectTransform& ScrollRect::viewRect() const { return viewport ? *viewport : RectTransform::of(gameObject()); }

Vec2 ScrollRect::pointerInView(const PointerEvent& event) const {
    return viewRect().transform().inverseTransformPoint(event.worldPosition.xy());
}

ScrollRect::Span ScrollRect::viewBounds() const {
    const Rect r = viewRect().rect();
    return {r.min(), r.max()};
}

ScrollRect::Span ScrollRect::contentBounds() const {
    const Transform& viewSpace = viewRect().transform();
    // Starts inside out, so the first corner replaces both ends. Callers must have checked that
    // content is set.
    Span span{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vec3& corner : content->worldCorners()) {
        const Vec2 p = viewSpace.inverseTransformPoint(corner.xy());
        span.min = {std::min(span.min.x, p.x), std::min(span.min.y, p.y)};
        span.max = {std::max(span.max.x, p.x), std::max(span.max.y, p.y)};
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Span view = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess =
            (along(view.max, axis) - along(view.min, axis)) - (along(span.max, axis) - along(span.min, axis));
        if (excess <= 0.0f) continue;
        Vec2 pivot = content->pivot();
        // With a view 100 tall, content 60 tall and pivot y 1, the excess of 40 all goes below, so
        // the content counts as in place when its top meets the view's top.
        along(span.min, axis) -= excess * along(pivot, axis);
        along(span.max, axis) += excess * (1.0f - along(pivot, axis));
    }
    return span;
}

Vec2 ScrollRect::offsetToFill(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Span view = viewBounds();
    Span moved = contentBounds();
    moved.min += delta;
    moved.max += delta;
    const bool enabled[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // A negative gap here, or a positive one at the max end, means the content's edge lies
        // inside the view. Content edge at 5 with the view's at 0 gives -5, the shift that closes
        // the gap.
        const float gapAtMin = along(view.min, axis) - along(moved.min, axis);
        const float gapAtMax = along(view.max, axis) - along(moved.max, axis);
        if (gapAtMin < -kEdgeTolerance)
            along(offset, axis) = gapAtMin;
        else if (gapAtMax > kEdgeTolerance)
            along(offset, axis) = gapAtMax;
    }
    return offset;
}

void ScrollRect::moveContent(Vec2 anchoredPosition) {
    Vec2 p = content->anchoredPosition();
    if (horizontal) p.x = anchoredPosition.x;
    if (vertical) p.y = anchoredPosition.y;
    if (p != content->anchoredPosition()) content->setAnchoredPosition(p);
}

void ScrollRect::onBeginDrag(const PointerEvent& event) {
    if (!content) return;
    // Taken in the view's space, not the content's, because the content moves during the drag and
    // would shift the measurement with it.
    pointerStart_ = pointerInView(event);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;  // a drag that began while switched off does not pan
    // Worked out from the start of the drag, not added up per event, so bringing the pointer back
    // brings the content back.
    Vec2 position = contentStart_ + (pointerInView(event) - pointerStart_);
    const Vec2 offset = offsetToFill(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The position now sits exactly at the end; subtracting the damped pull lets it go partly
        // past, in the direction of the drag.
        const Span view = viewBounds();
        for (int axis = 0; axis < 2; ++axis)
            if (along(offset, axis) != 0.0f)
                along(position, axis) -= rubberBand(along(offset, axis), along(view.max, axis) - along(view.min, axis));
    }
    moveContent(position);
}

void ScrollRect::onScroll(const PointerEvent& event) {
    if (!content || dragging_) return;
    const Vec2 notches = event.scrollDelta;
    Vec2 delta{-notches.x, -notches.y};
    // A view that scrolls one way also obeys the other wheel axis when that one turns more, so a
    // plain wheel moves a horizontal list.
    if (horizontal && !vertical && std::abs(notches.y) > std::abs(notches.x)) delta.x = notches.y;
    if (vertical && !horizontal && std::abs(notches.x) > std::abs(notches.y)) delta.y = notches.x;
    delta = delta * scrollSensitivity;
    Vec2 position = content->anchoredPosition() + delta;
    // Applies to elastic views too: a wheel step stops at the end without stretching past it.
    if (movementType != MovementType::Unrestricted) position += offsetToFill(position - content->anchoredPosition());
    velocity = {};
    moveContent(position);
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    const float dt = Time::deltaTime();
    // A frame without time would divide by zero in the velocity measurement below.
    if (dt <= 0.0f) return;
    const Vec2 offset = offsetToFill({});
    if (!dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = along(velocity, axis);
            // Each axis chooses for itself: past an elastic end it springs back, otherwise it
            // glides with inertia or stops.
            if (movementType == MovementType::Elastic && along(offset, axis) != 0.0f) {
                float& p = along(position, axis);
                p = springToward(p, p + along(offset, axis), speed, elasticity, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0.0f;
            } else if (inertia) {
                // The rate is the share of speed kept per second, whatever the frame rate: 0.25
                // over half a second leaves half.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < kStopSpeed) speed = 0.0f;
                along(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += offsetToFill(position - content->anchoredPosition());
        moveContent(position);
    }
    if (dragging_ && inertia) {
        const Vec2 dragged = (content->anchoredPosition() - previousPosition_) / dt;
        // At 0.02 seconds a frame, a fifth of the difference is taken; the cap stops a long frame
        // from overshooting the measured speed.
        const float k = std::min(dt * kDragVelocitySmoothing, 1.0f);
        velocity = velocity + (dragged - velocity) * k;
    }
    // Updated outside drags as well, so a drag's first measurement starts from the last frame's
    // position.
    previousPosition_ = content->anchoredPosition();
}

void ScrollRect::onDisable() {
    // Clearing both keeps an interrupted drag or glide from resuming when the component is enabled
    // again.
    dragging_ = false;
    velocity = {};
}

}  // namespace engine
