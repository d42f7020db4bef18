// The shearing mask: a brush stamped into a render texture hides exactly those pixels of the
// wool drawn with a MaskedSprite material.
#include <gtest/gtest.h>

#include "engine/render/mask_composites.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using testing::solidSprite;
using testing::solidTexture;

// A brush as a scene would set one up: the stamp's shape is its main texture.
Material& brushOn(GameObject& object, std::shared_ptr<const Texture> texture) {
    auto* brush = object.addComponent<Material>();
    brush->setTexture(Material::kMainTex, std::move(texture));
    return *brush;
}

// Pixels (from the bottom left) inside [x0, x1) x [y0, y1).
bool inside(int x, int yFromBottom, int x0, int x1, int y0, int y1) {
    return x >= x0 && x < x1 && yFromBottom >= y0 && yFromBottom < y1;
}

TEST_F(RenderTest, AStampMarksExactlyThePixelsUnderItsQuad) {
    RenderTexture mask(64, 32);
    mask.clear(Color::clear());
    Material& brush = brushOn(*engine.scene().createObject("Eraser"), solidTexture(8, 8, Color::white()));
    mask.drawQuad(brush, {0.25f, 0.5f, 0.25f, 0.25f});  // pixels x 16..31, rows 16..23 from the bottom
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(mask.pixel(x, 31 - y).a, inside(x, y, 16, 32, 16, 24) ? 255 : 0) << x << "," << y;
}

TEST_F(RenderTest, SoftStampsAccumulateAndTheTintScalesThem) {
    RenderTexture mask(4, 4);
    mask.clear(Color::clear());
    Material& brush = brushOn(*engine.scene().createObject("Eraser"), solidTexture(2, 2, {1, 1, 1, 0.5f}));
    mask.drawQuad(brush, {0, 0, 1, 1});
    EXPECT_NEAR(mask.pixel(1, 1).a, 128, 1);
    mask.drawQuad(brush, {0, 0, 1, 1});
    EXPECT_NEAR(mask.pixel(1, 1).a, 192, 1) << "each stamp covers half of what is left";
    brush.setColor(Material::kBaseColor, {1, 1, 1, 0});
    mask.drawQuad(brush, {0, 0, 1, 1});
    EXPECT_NEAR(mask.pixel(1, 1).a, 192, 1) << "a transparent tint stamps nothing";
}

TEST_F(RenderTest, TheCompositeHidesTheArtWhereTheMaskIsStampedAtAnyArtSize) {
    RenderTexture mask(64, 32);
    mask.clear(Color::clear());
    Material& brush = brushOn(*engine.scene().createObject("Eraser"), solidTexture(8, 8, Color::white()));
    mask.drawQuad(brush, {0.5f, 0, 0.5f, 0.5f});  // the bottom-right quarter
    for (const auto& [w, h] : {std::pair{64, 32}, std::pair{16, 8}, std::pair{20, 30}}) {
        auto art = solidTexture(w, h, {0.2f, 0.4f, 0.6f, 1});
        RenderTexture out(w, h);
        compositeMasked(*art, mask, out);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool hidden = 2 * x >= w && 2 * (h - 1 - y) < h;
                ASSERT_EQ(out.pixel(x, y).a, hidden ? 0 : 255) << w << "x" << h << " at " << x << "," << y;
                ASSERT_EQ(out.pixel(x, y).g, art->pixel(x, y).g) << "colour kept";
            }
    }
}

TEST_F(RenderTest, TheWoolShowsTheBackgroundThroughEveryStampedHole) {
    auto mask = std::make_shared<RenderTexture>(100, 100);
    mask->clear(Color::clear());
    SpriteRenderer* wool = addSprite("Dust", {0, 0, 0}, solidSprite(200, 200, Color::white()));  // 2 x 2 units
    auto* woolMaterial = wool->gameObject().addComponent<Material>();
    woolMaterial->shader = Shader::MaskedSprite;
    woolMaterial->setTexture(Material::kMaskTex, mask);
    wool->material = woolMaterial;
    Material& brush = brushOn(*engine.scene().createObject("Eraser"), solidTexture(4, 4, Color::white()));

    drawFrame();
    EXPECT_EQ(colourAt({-0.5f, -0.5f}), (Rgba8{255, 255, 255, 255})) << "no stamp yet: all wool";

    mask->drawQuad(brush, {0, 0, 0.5f, 0.5f});  // the wool's bottom-left quarter
    drawFrame();
    EXPECT_EQ(colourAt({-0.5f, -0.5f}), kBackgroundPixel) << "stamped: the wool is gone";
    EXPECT_EQ(colourAt({0.5f, -0.5f}), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(colourAt({-0.5f, 0.5f}), (Rgba8{255, 255, 255, 255}));

    mask->drawQuad(brush, {0.5f, 0.5f, 0.5f, 0.5f});  // a later stamp reaches the screen too
    drawFrame();
    EXPECT_EQ(colourAt({0.5f, 0.5f}), kBackgroundPixel);
    EXPECT_EQ(colourAt({0.5f, -0.5f}), (Rgba8{255, 255, 255, 255}));

    // many small stamps between two frames (more than the mask remembers one by one), seen close up
    camera->orthographicSize = 1.125f;  // 80 pixels a unit: each stamp is three pixels wide
    for (int i = 0; i < 20; ++i) mask->drawQuad(brush, {0.5f + i * 0.025f, 0.1f, 0.02f, 0.02f});
    drawFrame();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(colourAt({0.02f + i * 0.05f, -0.78f}), kBackgroundPixel) << "stamp " << i;
    EXPECT_EQ(colourAt({0.5f, -0.6f}), (Rgba8{255, 255, 255, 255}));
}

TEST_F(RenderTest, ACopyScalesTheSourceOverTheWholeRenderTexture) {
    RenderTexture source(2, 1);  // the initial mask: left half stamped, right half clear
    source.writablePixels()[0] = {255, 255, 255, 255};
    source.writablePixels()[1] = {0, 0, 0, 0};
    source.markChanged();
    RenderTexture target(8, 4);
    const uint64_t before = target.version();
    target.copyFrom(source);
    EXPECT_NE(target.version(), before) << "a change is seen by the draw caches";
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(target.pixel(x, y).a, x < 4 ? 255 : 0) << x << "," << y;
}

}  // namespace
}  // namespace engine
