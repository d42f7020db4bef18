#pragma once
// The visible cut, on "Mask Camera": wherever the finger drags the scissors over the wool, it
// stamps the eraser into a mask texture that the wool's material reads, so the fleece vanishes
// under the blades. It keeps no score; InputManager does.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"

namespace engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace engine

namespace game {

class MaskCamera : public engine::Component {
public:
    static constexpr float kMaskSize = 1024.0f;  // mask coordinates span this on both axes
    static constexpr float kStampLift = 0.2f;    // the stamp sits this share of the mask above the finger

    engine::Ref<engine::GameObject> scissor;
    engine::Ref<engine::GameObject> Dust;  // the wool sprite; its material hides what "_MaskTex" stamps
    engine::Rect ScreenRect;               // the wool's world rectangle
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Sprite tex;                            // the mask as the scene begins
    engine::Ref<engine::Material> EraserMaterial;  // its main texture is the stamp's size and shape
    bool firstFrame = false;
    std::optional<engine::Vec2> newHolePosition;  // in mask coordinates; empty: nothing to stamp

    void start() override { startSequence(setUp()); }
    void update() override;
    void onPostRender() override;

    void EraseBrush(engine::Vec2 imageSize, engine::Vec2 imageLocalPosition);

private:
    engine::Sequence setUp();
    engine::Camera* ownCamera() const;
    bool scissorsHeld() const;
    // Where the mask is read and drawn into: this camera's target and the wool's "_MaskTex".
    void useMask();
    // The mask has a size of its own, whatever the screen's (and a resize changes nothing in it):
    // a touch is mapped from the screen as it is now to the same point of the view in the mask.
    static engine::Vec2 inCameraPixels(engine::Vec2 screenPoint, const engine::Camera& camera);
};

}  // namespace game
