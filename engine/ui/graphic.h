#pragma once
// What a UI element shows (an image, a text) and where the pointer can hit it. It draws inside
// its RectTransform through the render layer, at its canvas's sorting order; among the elements
// of one canvas, earlier-made ones draw first, which for scene data is parents before children
// and siblings in order.
#include "engine/anim/tintable.h"
#include "engine/core/tree_lookup.h"
#include "engine/render/renderable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas;

class Graphic : public Renderable, public Tintable {
public:
    Color color = Color::white();
    bool raycastTarget = true;  // whether the pointer can hit it (an invisible one included)

    RectTransform& rectTransform() const {
        return *rectTransform_(gameObject().scene(), [this] { return &RectTransform::of(gameObject()); });
    }
    bool containsWorldPoint(Vec2 world) const { return rectTransform().containsWorldPoint(world); }

    // A selectable lays its state (pressed, disabled) over the colour without touching `color`,
    // which stays the game's to set.
    void setStateTint(Color tint) { stateTint_ = tint; }
    Color drawnColor() const;

    void setTint(Color tint) override { color = tint; }
    Color tint() const override { return color; }

    void awake() override { rectTransform(); }  // made now if the scene gave it none
    void onEnable() override { followCanvasOrder(); }
    // Looked up as it is drawn, so frames that draw nothing spend nothing on it.
    int drawingOrder() override {
        followCanvasOrder();
        return sortingOrder;
    }

private:
    void followCanvasOrder();

    Color stateTint_ = Color::white();
    mutable TreeLookup<RectTransform> rectTransform_;
    TreeLookup<const Canvas> canvas_;
};

}  // namespace engine
