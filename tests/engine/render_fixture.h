#pragma once
// A headless engine that draws its frames through the offscreen software renderer, with helpers
// to build renderers in code and read back what a world point looks like.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "engine/platform/sdl/offscreen_output.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine_fixture.h"

namespace engine::testing {

// A texture of one colour, made in code.
inline std::shared_ptr<RenderTexture> solidTexture(int width, int height, Color color) {
    auto texture = std::make_shared<RenderTexture>(width, height);
    texture->clear(color);
    return texture;
}

inline Sprite solidSprite(int width, int height, Color color) {
    return Sprite(solidTexture(width, height, color), "test/solid");
}

class RenderTest : public EngineTest {
protected:
    // Small frames keep the software renderer quick: at orthographic size 4.5 on 320 x 180
    // pixels a world unit is 20 pixels.
    static constexpr Vec2 kScreen{320, 180};
    static constexpr float kOrthographicSize = 4.5f;

    void SetUp() override {
        previousRoot_ = Resources::root();
        Resources::setRoot(WOOLROAD_ASSETS);
        platform.setScreenSize(kScreen);
        output_ = OffscreenOutput::open(kScreen);
        ASSERT_TRUE(output_) << "the offscreen renderer should open without a display";
        renderSystem.setOutput(output_.get());
        renderSystem.setFrameObserver([this](SDL_Renderer* renderer, const SDL_Rect& viewport) {
            frame_.assign(static_cast<size_t>(viewport.w) * viewport.h, {});
            frameWidth_ = viewport.w;
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame_.data(), viewport.w * 4);
        });
        engine.addSystem(renderSystem);
        camera = addCamera("Main Camera");
        camera->gameObject().setTag(Camera::kMainCameraTag);
    }

    void TearDown() override {
        engine.removeSystem(renderSystem);
        renderSystem.setOutput(nullptr);
        Resources::setRoot(previousRoot_);
    }

    Camera* addCamera(const std::string& name) {
        GameObject* object = engine.scene().createObject(name);
        object->transform().setLocalPosition({0, 0, -10});
        auto* added = object->addComponent<Camera>();
        added->orthographicSize = kOrthographicSize;
        added->backgroundColor = kBackground;
        return added;
    }

    SpriteRenderer* addSprite(const std::string& name, Vec3 position, Sprite sprite, int sortingOrder = 0) {
        GameObject* object = engine.scene().createObject(name);
        object->transform().setLocalPosition(position);
        auto* renderer = object->addComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->sortingOrder = sortingOrder;
        return renderer;
    }

    // Draws one frame now (as the engine does after lateUpdate).
    void drawFrame() {
        renderSystem.requestFrame();
        renderSystem.render();
    }

    // The colour drawn at a world point, in the last frame.
    Rgba8 colourAt(Vec2 world) const {
        const Vec3 screen = camera->worldToScreenPoint(world);
        const int x = static_cast<int>(screen.x),
                  rowFromTop = static_cast<int>(kScreen.y) - 1 - static_cast<int>(screen.y);
        return frame_.at(static_cast<size_t>(rowFromTop) * frameWidth_ + x);
    }
    Rgba8 pixel(int x, int rowFromTop) const { return frame_.at(static_cast<size_t>(rowFromTop) * frameWidth_ + x); }

    static constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Rgba8 kBackgroundPixel{0, 0, 0, 255};

    Camera* camera = nullptr;
    RenderSystem renderSystem;

private:
    std::filesystem::path previousRoot_;
    std::unique_ptr<OffscreenOutput> output_;
    std::vector<Rgba8> frame_;
    int frameWidth_ = 0;
};

}  // namespace engine::testing
