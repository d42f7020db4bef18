// Which renderable is drawn over which.
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using testing::solidSprite;

// Checks which renderables a camera draws and in what order, first as a list and then in pixels.
// Two tests ask RenderSystem::drawOrder() for the list without drawing a frame, and compare object
// names, so this helper must keep the order it is given. The first entry is drawn first and later
// ones cover it. The last test draws two overlapping sprites and reads the pixel they share.
std::vector<std::string> names(const std::vector<Renderable*>& renderables) {
    std::vector<std::string> found;
    for (Renderable* r : renderables) found.push_back(r->gameObject().name());
    return found;
}

TEST_F(RenderTest, SortingOrderFirstThenFartherZThenCreation) {
    const struct {
        const char* name;
        int sortingOrder;
        float z;
    } made[] = {
        {"front order", 5, 9},  // a higher order wins even from far behind
        {"near", 0, -1},       {"far", 0, 3}, {"tie first", 0, 1}, {"tie second", 0, 1}, {"back order", -2, -9},
    };
    // Sprites are created in table order, which differs from the expected order; only the two ties
    // rely on it.
    for (const auto& m : made) addSprite(m.name, {0, 0, m.z}, solidSprite(4, 4, Color::white()), m.sortingOrder);
    // Orders run -2, 0, 5. Within order 0 the z values run 3, 1, 1, -1, from far to near, and the
    // equal pair keeps its order of creation.
    EXPECT_EQ(names(RenderSystem::drawOrder(*camera, engine.scene())),
              (std::vector<std::string>{"back order", "far", "tie first", "tie second", "near", "front order"}));
}

TEST_F(RenderTest, ACameraDrawsOnlyTheLayersOfItsCullingMaskAndOnlyLiveRenderers) {
    addSprite("default layer", {}, solidSprite(4, 4, Color::white()));
    // The camera's mask at this point still includes layer 3, so this sprite is expected in the
    // first list.
    addSprite("layer 3", {}, solidSprite(4, 4, Color::white()))->gameObject().setLayer(3);
    addSprite("disabled", {}, solidSprite(4, 4, Color::white()))->setEnabled(false);
    addSprite("inactive", {}, solidSprite(4, 4, Color::white()))->gameObject().setActive(false);
    EXPECT_EQ(names(RenderSystem::drawOrder(*camera, engine.scene())),
              (std::vector<std::string>{"default layer", "layer 3"}));
    camera->cullingMask = 1 << 3;
    EXPECT_EQ(names(RenderSystem::drawOrder(*camera, engine.scene())), (std::vector<std::string>{"layer 3"}));
    camera->cullingMask = 0;
    EXPECT_TRUE(RenderSystem::drawOrder(*camera, engine.scene()).empty());
}

TEST_F(RenderTest, TheLaterDrawnSpriteCoversTheOverlap) {
    SpriteRenderer* red = addSprite("red", {0, 0, 0}, solidSprite(100, 100, {1, 0, 0, 1}), 1);
    SpriteRenderer* blue = addSprite("blue", {0.5f, 0, 0}, solidSprite(100, 100, {0, 0, 1, 1}), 0);
    drawFrame();
    // Red covers x from -0.5 to 0.5 and blue from 0 to 1, so 0.25 lies in both and 0.9 in blue
    // alone.
    EXPECT_EQ(colourAt({0.25f, 0}), (Rgba8{255, 0, 0, 255})) << "overlap: the higher sorting order";
    EXPECT_EQ(colourAt({0.9f, 0}), (Rgba8{0, 0, 255, 255})) << "the lower one still shows beside it";
    red->sortingOrder = -1;
    drawFrame();
    EXPECT_EQ(colourAt({0.25f, 0}), (Rgba8{0, 0, 255, 255}));
    // With equal sorting orders z decides. Creation order alone would leave red underneath, as it
    // was made first.
    red->sortingOrder = blue->sortingOrder;
    red->transform().setLocalPosition({0, 0, -1});  // nearer the camera
    drawFrame();
    EXPECT_EQ(colourAt({0.25f, 0}), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
