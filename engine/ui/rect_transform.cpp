/*
 * Computes a rectangle from its parent's on demand and keeps anchored positions steady when the
 * layout changes. The resulting rectangle is not stored: rect() climbs the chain of parents each
 * time. The setters for size, anchors and pivot go through changeLayout, which reads the anchored
 * position, applies the change, writes the position back and, if the rectangle differs, hands the
 * old one down to the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace engine {
namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {engine::lerp(a.x, b.x, t.x), engine::lerp(a.y, b.y, t.y)}; }

}  // namespace

RectTransform& RectTransform::of(GameObject& object) {
    if (auto* rect = object.getComponent<RectTransform>()) return *rect;
    return *object.addComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    return parent_(gameObject().scene(), [this]() -> RectTransform* {
        GameObject* parent = gameObject().parent();
        return parent ? parent->getComponent<RectTransform>() : nullptr;
    });
}

Rect RectTransform::parentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::sizeWithin(float parentWidth, float parentHeight) const {
    // With anchors 0 and 1 in a parent 400 wide, a sizeDelta of -20 gives a width of 380; with
    // equal anchors the parent's share is 0 and sizeDelta is the size.
    return times({parentWidth, parentHeight}, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rectWithin(const Rect& parent) const {
    const Vec2 size = sizeWithin(parent.width, parent.height);
    // The pivot is the local origin, so a width of 200 with pivot 0.25 puts the left edge at -50.
    const Vec2 corner = times(pivot_, size) * -1.0f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::rect() const { return rectWithin(parentRect()); }

// Where the anchors put the pivot before the anchored position is added, in the parent's units.
Vec2 RectTransform::anchorReference(const Rect& parent) const {
    // For a parent from x -200 to 200, anchors 0 and 0.5 with pivot 0.5 blend to 0.25, which gives
    // -100.
    return parent.min() + times({parent.width, parent.height}, lerp(anchorMin_, anchorMax_, pivot_));
}

Vec2 RectTransform::anchoredPosition() const {
    return transform().localPosition().xy() - anchorReference(parentRect());
}

void RectTransform::placeAt(Vec2 anchoredPosition, const Rect& parent) {
    const Vec2 p = anchorReference(parent) + anchoredPosition;
    transform().setLocalPosition({p.x, p.y, transform().localPosition().z});
}

void RectTransform::setAnchoredPosition(Vec2 position) { placeAt(position, parentRect()); }

template <class Change>
void RectTransform::changeLayout(Change&& change) {
    const Rect parent = parentRect();
    // Must be read before the change, because it is derived from the anchors and pivot about to be
    // replaced.
    const Vec2 position = anchoredPosition();
    const Rect before = rectWithin(parent);
    change();
    placeAt(position, parent);
    // A new pivot alone also counts, because it moves the corner: at width 100, from -50 to 0 when
    // the pivot goes from 0.5 to 0.
    if (rectWithin(parent) != before) childrenFollow(before);
}

void RectTransform::followParent(const Rect& oldParentRect) {
    // The local position was set against the old parent rectangle, so only that one recovers the
    // anchored position; parentRect() below already gives the new one.
    const Vec2 position = transform().localPosition().xy() - anchorReference(oldParentRect);
    const Rect before = rectWithin(oldParentRect);
    const Rect parent = parentRect();
    placeAt(position, parent);
    if (rectWithin(parent) != before) childrenFollow(before);
}

void RectTransform::childrenFollow(const Rect& oldRect) {
    const GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i)
        if (auto* child = self.child(i)->getComponent<RectTransform>()) child->followParent(oldRect);
}

void RectTransform::setSizeDelta(Vec2 size) {
    changeLayout([&] { sizeDelta_ = size; });
}

void RectTransform::setAnchorMin(Vec2 anchor) {
    changeLayout([&] { anchorMin_ = anchor; });
}

void RectTransform::setAnchorMax(Vec2 anchor) {
    changeLayout([&] { anchorMax_ = anchor; });
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Both anchors change in one step, so children never follow a half-changed pair.
    changeLayout([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::setPivot(Vec2 pivot) {
    changeLayout([&] { pivot_ = pivot; });
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Affine2D placement = transform().localToWorld();
    const Rect r = rect();
    const float z = transform().position().z;
    std::array<Vec3, 4> corners;
    const Vec2 local[4] = {r.min(), {r.x, r.y + r.height}, r.max(), {r.x + r.width, r.y}};
    for (size_t i = 0; i < 4; ++i) {
        const Vec2 p = placement.apply(local[i]);
        corners[i] = {p.x, p.y, z};
    }
    return corners;
}

Vec3 RectTransform::worldCenter() const {
    const Vec2 c = transform().transformPoint(rect().center());
    return {c.x, c.y, transform().position().z};
}

bool RectTransform::containsWorldPoint(Vec2 world) const {
    const Rect r = rect();
    const Vec2 local = transform().inverseTransformPoint(world);
    // Edges count as inside.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

}  // namespace engine
