// Pixels of frames drawn by the software renderer: placement, tint, mirroring, lines, fills,
// text, materials and cameras that draw into render textures.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using testing::solidSprite;
using testing::solidTexture;

// Draws small scenes with the software renderer and reads the pixels back. The usual path is to
// add components to the scene, call drawFrame(), then sample the result with pixel(), by column
// and row from the top, or with colourAt(), by world position. Samples come from the last drawn
// frame, so a changed component needs another drawFrame() before it is checked. The view is 320 x
// 180 pixels at 20 pixels a unit, which puts the world origin in the middle of the frame. The
// half-size test needs no scene and works on textures alone.
constexpr Rgba8 kWhite{255, 255, 255, 255};

// A plain 2 x 2 unit square around its object, filled as a UI image fills.
class FilledSquare : public Renderable {
public:
    // Read anew on every draw, so a test can swap it between frames and keep the same object.
    Fill fill;
    void draw(DrawContext& context) override {
        QuadDraw quad;
        quad.placement = transform().localToWorld();
        // Corner and size, not two corners: the square runs from -1 to 1 on both axes.
        quad.rect = {-1, -1, 2, 2};
        quad.fill = fill;
        context.drawQuad(quad);
    }
};

TEST_F(RenderTest, ASpriteCoversExactlyItsWorldRectangleInItsTint) {
    // 1 x 1 unit at (2, 1): 20 x 20 pixels, columns 190..209, rows 60..79 from the top
    SpriteRenderer* sprite = addSprite("Square", {2, 1, 0}, solidSprite(100, 100, Color::white()));
    // Half green is 0.5 * 255 = 127.5, which is expected to round up to 128.
    sprite->color = {1, 0.5f, 0, 1};
    drawFrame();
    const Rgba8 orange{255, 128, 0, 255};
    EXPECT_EQ(pixel(190, 60), orange);
    EXPECT_EQ(pixel(209, 79), orange);
    // The four samples that follow each lie one pixel outside an edge, so a rectangle that is
    // shifted or one pixel too large fails.
    EXPECT_EQ(pixel(189, 70), kBackgroundPixel);
    EXPECT_EQ(pixel(210, 70), kBackgroundPixel);
    EXPECT_EQ(pixel(200, 59), kBackgroundPixel);
    EXPECT_EQ(pixel(200, 80), kBackgroundPixel);
    EXPECT_EQ(pixel(0, 0), kBackgroundPixel);

    const Bounds bounds = sprite->bounds();
    EXPECT_NEAR(bounds.center.x, 2, 1e-5);
    EXPECT_NEAR(bounds.extents.x, 0.5f, 1e-5);
    sprite->transform().setLocalRotation(45);
    // A unit square turned by 45 degrees reaches half its diagonal from its centre: sqrt(0.5),
    // about 0.707, instead of 0.5.
    EXPECT_NEAR(sprite->bounds().extents.y, std::sqrt(0.5f), 1e-4) << "a turned sprite's box grows";
}

TEST_F(RenderTest, FlipsMirrorTheArt) {
    // 2 x 1 units: red on the left, blue on the right, a white band along the bottom
    auto art = std::make_shared<RenderTexture>(200, 100);
    // Row 0 is the top of the art, so rows 80 to 99 are the bottom fifth. At 100 texels a unit the
    // band covers world y from -0.5 to -0.3, which is why -0.45 samples it.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            art->writablePixels()[y * 200 + x] = y >= 80   ? Rgba8{255, 255, 255, 255}
                                                 : x < 100 ? Rgba8{255, 0, 0, 255}
                                                           : Rgba8{0, 0, 255, 255};
    // The texels were written directly, so the texture has to be told of the change before it is
    // drawn.
    art->markChanged();
    SpriteRenderer* sprite = addSprite("Flag", {0, 0, 0}, Sprite(art, "test/flag"));
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    drawFrame();
    EXPECT_EQ(colourAt({-0.5f, 0}), red);
    EXPECT_EQ(colourAt({0.5f, -0.45f}), kWhite);
    sprite->flipX = true;
    drawFrame();
    EXPECT_EQ(colourAt({-0.5f, 0}), blue);
    EXPECT_EQ(colourAt({0.5f, 0}), red);
    EXPECT_EQ(colourAt({0.5f, -0.45f}), kWhite) << "flipX keeps the bottom at the bottom";
    sprite->flipX = false;
    sprite->flipY = true;
    drawFrame();
    // With flipY the band moves to world y 0.3 to 0.5, while red stays on the left.
    EXPECT_EQ(colourAt({-0.5f, 0.45f}), kWhite);
    EXPECT_EQ(colourAt({-0.5f, -0.3f}), red);
}

TEST_F(RenderTest, ALineIsABandOfItsWidthBetweenItsPoints) {
    auto* line = engine.scene().createObject("Rope")->addComponent<LineRenderer>();
    line->setPosition(0, {-4, -2, -2});
    line->setPosition(1, {4, -2, -2});
    line->width = 0.5f;
    line->color = {0, 1, 0, 1};
    drawFrame();
    const Rgba8 green{0, 255, 0, 255};
    EXPECT_EQ(colourAt({0, -2}), green);
    // Half the width lies on either side of the line, so the band covers y from -2.25 to -1.75:
    // -2.2 is inside it and -1.6 is outside.
    EXPECT_EQ(colourAt({-3.9f, -2.2f}), green);
    EXPECT_EQ(colourAt({0, -1.6f}), kBackgroundPixel);
    // The band stops at its end point x = 4, with no cap reaching 4.2.
    EXPECT_EQ(colourAt({4.2f, -2}), kBackgroundPixel);

    line->setPosition(1, {-4, 2, -2});  // now straight up
    drawFrame();
    EXPECT_EQ(colourAt({-4, 0}), green);
    // The old horizontal band must be gone once the end point has moved.
    EXPECT_EQ(colourAt({0, -2}), kBackgroundPixel);
}

TEST_F(RenderTest, FillsShowOnlyTheirPart) {
    auto* square = engine.scene().createObject("Fill")->addComponent<FilledSquare>();
    using M = Fill::Method;
    using O = Fill::Origin;
    // Each row gives method, amount, origin and clockwise, then points that must be white and
    // points that must stay background. For example, a horizontal quarter from the right covers x
    // from 0.5 to 1 of the square, so 0.75 is shown and 0.25 is hidden.
    const struct {
        Fill fill;
        std::vector<Vec2> shown, hidden;
    } cases[] = {
        {{M::Horizontal, 0.5f, O::Left, true}, {{-0.5f, 0}}, {{0.5f, 0}}},
        {{M::Horizontal, 0.25f, O::Right, true}, {{0.75f, 0}}, {{0.25f, 0}, {-0.5f, 0}}},
        {{M::Vertical, 0.5f, O::Bottom, true}, {{0, -0.5f}}, {{0, 0.5f}}},
        {{M::Vertical, 0.5f, O::Top, true}, {{0, 0.5f}}, {{0, -0.5f}}},
        // a quarter clockwise from the top is the top-right quarter
        {{M::Radial360, 0.25f, O::Top, true}, {{0.6f, 0.3f}, {0.3f, 0.6f}}, {{-0.6f, 0.3f}, {0.6f, -0.3f}}},
        {{M::Radial360, 0.25f, O::Top, false}, {{-0.6f, 0.3f}}, {{0.6f, 0.3f}}},
        // three quarters clockwise from the bottom: everything but the bottom-right quarter
        {{M::Radial360, 0.75f, O::Bottom, true}, {{-0.6f, -0.3f}, {-0.6f, 0.3f}, {0.6f, 0.3f}}, {{0.6f, -0.3f}}},
        {{M::Radial360, 0.0f, O::Bottom, true}, {}, {{0.5f, 0.5f}, {-0.5f, -0.5f}}},
        {{M::Radial360, 1.0f, O::Left, true}, {{0.6f, -0.3f}, {-0.6f, 0.3f}}, {}},
    };
    for (const auto& c : cases) {
        square->fill = c.fill;
        drawFrame();
        // The cases share the same expectations, so the label tells which row failed.
        const std::string label = "method " + std::to_string(int(c.fill.method)) + " amount " +
                                  std::to_string(c.fill.amount) + " origin " + std::to_string(int(c.fill.origin));
        for (Vec2 p : c.shown) EXPECT_EQ(colourAt(p), kWhite) << label << " at " << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_EQ(colourAt(p), kBackgroundPixel) << label << " at " << p.x << "," << p.y;
    }
}

// The box around every pixel of the given colour, in world units.
struct Found {
    int count = 0;
    // Starting inside out lets the first matching pixel set both corners. With no match the box
    // stays inverted, so the count has to be checked before the corners mean anything.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
};

TEST_F(RenderTest, TextLandsAroundItsAnchorInItsColour) {
    auto* text = engine.scene().createObject("Label")->addComponent<TextMesh>();
    text->text = "YARDIM 7";
    text->fontSize = 100;  // one unit tall
    text->color = {0, 1, 0, 1};
    // Scans the whole last frame. The thresholds let in partly covered glyph edges, which are
    // darker green, and leave out white and the black background.
    auto greenBox = [&] {
        Found found;
        for (int row = 0; row < int(kScreen.y); ++row)
            for (int x = 0; x < int(kScreen.x); ++x)
                if (Rgba8 p = pixel(x, row); p.g > 128 && p.r < 64) {
                    // Rows count from the top but screen points count from the bottom, and the
                    // half steps aim at the pixel's centre: row 0 of 180 becomes y 179.5 and row
                    // 179 becomes 0.5.
                    const Vec3 w = camera->screenToWorldPoint({x + 0.5f, kScreen.y - row - 0.5f, 0});
                    ++found.count;
                    found.lo = {std::min(found.lo.x, w.x), std::min(found.lo.y, w.y)};
                    found.hi = {std::max(found.hi.x, w.x), std::max(found.hi.y, w.y)};
                }
        return found;
    };

    drawFrame();
    Found centred = greenBox();
    // Stops the test here when hardly anything was drawn, since the box would then say nothing.
    ASSERT_GT(centred.count, 100);
    EXPECT_NEAR((centred.lo.x + centred.hi.x) / 2, 0, 0.2f);
    EXPECT_NEAR((centred.lo.y + centred.hi.y) / 2, 0, 0.35f);
    EXPECT_GT(centred.hi.x - centred.lo.x, 3.0f) << "eight glyphs of a one-unit font";
    EXPECT_LT(centred.hi.y - centred.lo.y, 1.2f);

    // With this anchor the text extends right and down from (-6, 2), so its box must start close
    // to that corner without crossing it.
    text->anchor = TextAnchor::UpperLeft;
    text->transform().setLocalPosition({-6, 2, 0});
    drawFrame();
    Found upperLeft = greenBox();
    EXPECT_GT(upperLeft.count, 100);
    EXPECT_GE(upperLeft.lo.x, -6.0f);
    EXPECT_LE(upperLeft.hi.y, 2.0f);
    EXPECT_LT(upperLeft.lo.x, -5.5f);
    EXPECT_GT(upperLeft.hi.y, 1.5f);

    // Given two units of room, the same line shrinks into them, still about its anchor.
    text->fitWidth = 2.0f;
    text->anchor = TextAnchor::MiddleCenter;
    text->transform().setLocalPosition({0, 0, 0});
    drawFrame();
    Found fitted = greenBox();
    EXPECT_GT(fitted.count, 20);
    EXPECT_LE(fitted.hi.x - fitted.lo.x, 2.0f);
    EXPECT_GT(fitted.hi.x - fitted.lo.x, 1.5f) << "as large as the room allows";
    EXPECT_NEAR((fitted.lo.x + fitted.hi.x) / 2, 0, 0.2f);
    // The anchor and position are those of the centred text again, so the pixel count can be
    // compared exactly with the first frame.
    text->fitWidth = 20.0f;
    drawFrame();
    EXPECT_EQ(greenBox().count, centred.count) << "a line that fits is drawn as it is";
}

TEST_F(RenderTest, ASharedMaterialTintsEveryRendererThatNamesIt) {
    auto* shared = engine.scene().createObject("Materials")->addComponent<Material>();
    SpriteRenderer* a = addSprite("A", {-2, 0, 0}, solidSprite(100, 100, Color::white()));
    SpriteRenderer* b = addSprite("B", {2, 0, 0}, solidSprite(100, 100, Color::white()));
    // Both renderers point at the same component, so one setColor() call reaches both of them at
    // the next frame.
    a->material = shared;
    b->material = shared;
    shared->setColor(Material::kBaseColor, {0, 1, 0, 1});
    drawFrame();
    EXPECT_EQ(colourAt({-2, 0}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(colourAt({2, 0}), (Rgba8{0, 255, 0, 255}));
    shared->setColor(Material::kBaseColor, {1, 1, 1, 0.5f});
    drawFrame();
    // White at half alpha over black gives about 127.5; the tolerance allows for rounding in the
    // blend.
    EXPECT_NEAR(colourAt({2, 0}).r, 128, 2) << "half transparent white over black";
}

TEST_F(RenderTest, ACameraWithARenderTextureDrawsItsLayersIntoItInsteadOfTheScreen) {
    Camera* into = addCamera("Texture Camera");
    // Same 16:9 shape as the screen at a tenth of its size, so with the same orthographic size a
    // unit is 2 pixels. The unit sprite covers columns 15 and 16 and rows 8 and 9, which is why
    // (16, 9) is sampled.
    into->targetTexture = std::make_shared<RenderTexture>(32, 18);
    into->backgroundColor = {1, 0, 0, 1};
    into->cullingMask = 1 << 3;
    into->orthographicSize = kOrthographicSize;
    // The two masks are complements: layer 3 goes to the texture alone and the other layers to the
    // screen alone.
    camera->cullingMask = ~(1 << 3);
    addSprite("Hidden", {0, 0, 0}, solidSprite(100, 100, Color::white()))->gameObject().setLayer(3);
    drawFrame();
    EXPECT_EQ(colourAt({0, 0}), kBackgroundPixel) << "not on the main camera's layers";
    EXPECT_EQ(into->targetTexture->pixel(16, 9), kWhite);
    EXPECT_EQ(into->targetTexture->pixel(0, 0), (Rgba8{255, 0, 0, 255}));
}

// Art as the library loads it (its pixels never change), given pixel by pixel.
class FixedArt : public Texture {
public:
    // Fills the texels during construction by calling colourOf(x, y) once for each of them, row by
    // row.
    FixedArt(int width, int height, auto&& colourOf) : Texture(width, height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) mutableData()[index(x, y)] = colourOf(x, y);
    }
};

TEST(HalfSizePicture, BlendsEachTwoByTwoByCoverageAndRepeatsAnOddEdge) {
    const Rgba8 red{255, 0, 0, 255}, clearGreen{0, 255, 0, 0}, blue{0, 0, 255, 255};
    // The upper row is red, clear green, blue and the lower row is red, red, blue.
    const FixedArt art(3, 2, [&](int x, int y) { return x == 2 ? blue : (x == 1 && y == 0) ? clearGreen : red; });
    const Texture* half = art.halfSize();
    ASSERT_NE(half, nullptr);
    // An odd width rounds up: 3 columns become 2.
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    // Three opaque texels out of four give 3 * 255 / 4 = 191.25, so alpha 191. Colours are
    // weighted by alpha, so the clear green adds nothing to the red.
    EXPECT_EQ(half->pixel(0, 0), (Rgba8{255, 0, 0, 191})) << "a transparent texel thins the alpha, not the colour";
    EXPECT_EQ(half->pixel(1, 0), blue) << "the odd column stands for itself";
    EXPECT_EQ(art.halfSize(), half) << "made once";
    EXPECT_EQ(solidTexture(4, 4, Color::white())->halfSize(), nullptr) << "pictures that change have none";
}

// A checkerboard of single texels: drawn at a fifth of its size (a world unit is 20 pixels here,
// the art 100 texels), nearest sampling would show whichever texel it hits; the half-size picture
// shows their average. Drawn larger than its texels, it shows them again.
TEST_F(RenderTest, ArtDrawnAtHalfSizeOrLessShowsItsTexelsBlended) {
    const Rgba8 black{0, 0, 0, 255};
    // Any 2 x 2 block of this pattern holds two white and two black texels, which average to
    // 127.5, shown as 128.
    auto art = std::make_shared<FixedArt>(100, 100, [&](int x, int y) { return (x + y) % 2 ? kWhite : black; });
    SpriteRenderer* board = addSprite("Board", {0, 0, 0}, Sprite(art, "test/board"));
    drawFrame();
    for (Vec2 at : {Vec2{-0.3f, 0.2f}, Vec2{0.1f, -0.4f}, Vec2{0.35f, 0.35f}})
        EXPECT_EQ(colourAt(at), (Rgba8{128, 128, 128, 255}));
    board->transform().setLocalScale({10, 10, 1});  // 2 pixels a texel
    drawFrame();
    const Rgba8 seen = colourAt({0.1f, 0.1f});
    // Which of the two colours lies at this point does not matter; a grey would mean the blended
    // picture is still in use.
    EXPECT_TRUE(seen == kWhite || seen == black) << "drawn larger, the whole picture is uploaded";
}

}  // namespace
}  // namespace engine
