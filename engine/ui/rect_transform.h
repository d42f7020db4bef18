#pragma once
// The rectangle of a UI element, laid out in its parent's rectangle as UI layouts usually are:
// anchors (fractions of the parent's rectangle, a point when anchorMin == anchorMax, a stretch
// otherwise), a pivot (the fraction of its own rectangle that sits at its position), a size
// relative to the anchors (sizeDelta) and an anchored position (the pivot's offset from the
// anchors' reference point).
//
// The transform's local position stays the truth: anchoredPosition is read from it and written
// into it, so code that moves the object directly (animations, world placement, re-parenting)
// and code that sets anchoredPosition agree. When a rectangle's size, anchors or pivot change,
// its children keep their anchored positions, and so on down, only as far as sizes change.
// Sizes are in the parent's local units: UI units under a canvas.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tree_lookup.h"
#include "engine/render/rect.h"
#include "engine/ui/field_property.h"

namespace engine {

class Registry;

class RectTransform : public Component {
public:
    // The object's rectangle, added when it has none yet: every UI element has one.
    static RectTransform& of(GameObject& object);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size);
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor);
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor);
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);

    // Its rectangle in its own local units, placed around the pivot.
    Rect rect() const;
    Vec2 size() const {
        const Rect r = rect();
        return {r.width, r.height};
    }
    // Bottom left, top left, top right, bottom right, in world units.
    std::array<Vec3, 4> worldCorners() const;
    Vec3 worldCenter() const;
    bool containsWorldPoint(Vec2 world) const;

    // The rectangle of the parent object, or none when the parent has none (a canvas's root).
    RectTransform* parentRectTransform() const;

private:
    friend void registerUiComponents(Registry& registry);

    Rect parentRect() const;
    Vec2 sizeWithin(float parentWidth, float parentHeight) const;
    Rect rectWithin(const Rect& parent) const;
    Vec2 anchorReference(const Rect& parent) const;
    void placeAt(Vec2 anchoredPosition, const Rect& parent);
    template <class Change>
    void changeLayout(Change&& change);
    void followParent(const Rect& oldParentRect);
    void childrenFollow(const Rect& oldRect);

    Vec2 sizeDelta_{100, 100};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable TreeLookup<RectTransform> parent_;

    FieldProperty<RectTransform, Vec2> anchoredPositionField_{*this, &RectTransform::anchoredPosition,
                                                              &RectTransform::setAnchoredPosition};
    FieldProperty<RectTransform, Vec2> sizeDeltaField_{*this, &RectTransform::sizeDelta, &RectTransform::setSizeDelta};
    FieldProperty<RectTransform, Vec2> anchorMinField_{*this, &RectTransform::anchorMin, &RectTransform::setAnchorMin};
    FieldProperty<RectTransform, Vec2> anchorMaxField_{*this, &RectTransform::anchorMax, &RectTransform::setAnchorMax};
    FieldProperty<RectTransform, Vec2> pivotField_{*this, &RectTransform::pivot, &RectTransform::setPivot};
};

}  // namespace engine
