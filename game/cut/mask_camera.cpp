#include "game/cut/mask_camera.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "game/drag_drop/drag_item.h"

namespace game {

engine::Camera* MaskCamera::ownCamera() const { return gameObject().getComponent<engine::Camera>(); }

// This camera's pixels are the mask's, not the screen's: the touch goes to the same place of the
// view at the mask's scale (a camera's scale follows its height, about the view's centre).
engine::Vec2 MaskCamera::inCameraPixels(engine::Vec2 screenPoint, const engine::Camera& camera) {
    const engine::Vec2 screen = engine::Engine::get().platform().screenSize();
    const engine::Vec2 own = camera.pixelSize();
    return own * 0.5f + (screenPoint - screen * 0.5f) * (own.y / screen.y);
}

bool MaskCamera::scissorsHeld() const {
    const DragItem* drag = scissor ? scissor->getComponent<DragItem>() : nullptr;
    return drag && drag->isClickedObject;
}

engine::Sequence MaskCamera::setUp() {
    firstFrame = true;
    auto* wool = Dust ? Dust->getComponent<engine::SpriteRenderer>() : nullptr;
    if (wool) {
        const engine::Bounds bounds = wool->bounds();
        ScreenRect = {bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y, 2 * bounds.extents.x,
                      2 * bounds.extents.y};
    }
    // One mask texel per mask coordinate: a stamp then costs the brush's area whatever the
    // screen, and the mask is still finer than the wool art it hides.
    constexpr int kMaskTexels = static_cast<int>(kMaskSize);
    rt = std::make_shared<engine::RenderTexture>(kMaskTexels, kMaskTexels);
    co_await engine::nextFrame();
    if (tex.texture()) rt->copyFrom(*tex.texture());
    useMask();
}

void MaskCamera::useMask() {
    if (engine::Camera* camera = ownCamera()) camera->targetTexture = rt;
    auto* wool = Dust ? Dust->getComponent<engine::SpriteRenderer>() : nullptr;
    if (wool && wool->material) wool->material->setTexture(engine::Material::kMaskTex, rt);
}

void MaskCamera::update() {
    if (!scissorsHeld()) return;  // an earlier stamp position stays, and is stamped again
    newHolePosition.reset();
    const engine::Input& input = engine::Engine::get().input();
    const engine::Camera* camera = ownCamera();
    if (!input.button(0) || !camera) return;
    const engine::Vec3 touch = camera->screenToWorldPoint(engine::Vec3(inCameraPixels(input.pointerPosition(), *camera)));
    if (ScreenRect.contains(touch.xy()))
        newHolePosition = engine::Vec2{(touch.x - ScreenRect.x) * kMaskSize / ScreenRect.width,
                                       (touch.y - ScreenRect.y) * kMaskSize / ScreenRect.height};
}

void MaskCamera::onPostRender() {
    if (firstFrame && rt) {
        firstFrame = false;
        rt->clear(engine::Color::clear());
    }
    if (newHolePosition) EraseBrush({kMaskSize, kMaskSize}, *newHolePosition);
}

void MaskCamera::EraseBrush(engine::Vec2 imageSize, engine::Vec2 imageLocalPosition) {
    const engine::Texture* stamp = EraserMaterial ? EraserMaterial->mainTexture() : nullptr;
    if (!stamp || !rt) return;
    const float tw = static_cast<float>(stamp->width()), th = static_cast<float>(stamp->height());
    const float left = (imageLocalPosition.x - tw / 2) / imageSize.x;
    const float bottom = (imageLocalPosition.y - th / 2) / imageSize.y + kStampLift;
    // The mask spans 0..1 on both axes; one quad through the eraser, white, its whole texture.
    rt->drawQuad(*EraserMaterial, {left, bottom, tw / imageSize.x, th / imageSize.y});
}

}  // namespace game
