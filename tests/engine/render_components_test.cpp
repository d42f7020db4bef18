// Rendering components as scene data: their fields, shared materials, art checked by the scene
// checker, and the world-to-screen mapping scripts press with.
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine_fixture.h"

namespace engine {
namespace {

using testing::EngineTest;

// Points the asset root at the project's assets for each test, so sprite and texture paths such as
// "fixture/sheep" in the scene JSON resolve, then puts the old root back.
class RenderComponentsTest : public EngineTest {
protected:
    // The root is static state of Resources, so the old value has to be saved before it is
    // overwritten.
    void SetUp() override {
        previousRoot_ = Resources::root();
        Resources::setRoot(WOOLROAD_ASSETS);
    }
    // Runs even when an ASSERT ends the test early, so a failure here does not leave the changed
    // root to later tests.
    void TearDown() override { Resources::setRoot(previousRoot_); }

private:
    std::filesystem::path previousRoot_;
};

// Both farm tests load this scene, and their expected numbers come from it: moving the camera from
// (1, 2) or changing its size of 5.5 also changes the press test. Sheep and Cloud name the
// "Materials" object as their material, which is how they come to share one.
constexpr const char* kFarm = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [1, 2, -10], "components": [
        {"type": "Camera", "orthographicSize": 5.5, "backgroundColor": "#9ED8F5FF", "cullingMask": 5}]},
    {"name": "Materials", "components": [
        {"type": "Material", "shader": "MaskedSprite", "colors": {"_BaseColor": "#88420080"},
         "textures": {"_MainTex": "fixture/cloud"}}]},
    {"name": "Sheep", "position": [-2, 0], "scale": [2, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "fixture/sheep", "flipX": true, "sortingOrder": 3,
         "material": "Materials"}]},
    {"name": "Cloud", "components": [
        {"type": "SpriteRenderer", "sprite": "fixture/cloud", "material": "Materials"}]},
    {"name": "Rope", "components": [
        {"type": "LineRenderer", "positions": [[0, 0, -2], [3, 1, -2]], "width": 0.2, "useWorldSpace": false}]},
    {"name": "Label", "components": [
        {"type": "TextMesh", "text": "YARDIM 7", "fontSize": 80, "anchor": "UpperLeft", "color": "#FF0000FF"}]},
    {"name": "Fire", "components": [
        {"type": "ParticleSystem", "shapeRadius": 2.05, "startLifetime": 0.3, "maxParticles": 750,
         "startSpeed": 1.0, "colorOverLifetime": true, "playOnAwake": false}]}
]})";

TEST_F(RenderComponentsTest, ASceneSetsUpEveryRenderingComponentAndSharesItsMaterials) {
    addScene("Farm", kFarm);
    // Stops the test if loading fails, since the component pointers fetched below are used without
    // null checks.
    ASSERT_TRUE(engine.loadSceneNow("Farm"));
    Scene& scene = engine.scene();

    auto* camera = scene.findComponent<Camera>("Main Camera");
    ASSERT_EQ(Camera::main(), camera);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.5f);
    // The mask 5 is binary 101, so layers 0 and 2 are drawn and layer 1 is not.
    EXPECT_TRUE(camera->draws(2));
    EXPECT_FALSE(camera->draws(1));

    auto* sheep = scene.findComponent<SpriteRenderer>("Sheep");
    auto* cloud = scene.findComponent<SpriteRenderer>("Cloud");
    EXPECT_EQ(sheep->sprite.size(), (Vec2{2.0f, 1.6f})) << "200 x 160 pixels at 100 a unit";
    EXPECT_TRUE(sheep->flipX);
    EXPECT_EQ(sheep->sortingOrder, 3);
    // The sprite is 2 x 1.6 units and the object is scaled [2, 1] at (-2, 0), so the bounds run
    // from -4 to 0 in x and from -0.8 to 0.8 in y. The point (-3.9, 0.7) lies just inside that
    // corner.
    const Bounds bounds = sheep->bounds();
    EXPECT_NEAR(bounds.extents.x, 2.0f, 1e-5) << "scaled twice as wide";
    EXPECT_NEAR(bounds.extents.y, 0.8f, 1e-5);
    EXPECT_TRUE(bounds.contains({-3.9f, 0.7f, 0}));
    EXPECT_FALSE(bounds.contains({-3.9f, 0.7f, -10})) << "a flat sprite has no depth";

    ASSERT_TRUE(sheep->material);
    // Compares addresses, not values: two equal copies would fail here.
    EXPECT_EQ(sheep->material.get(), cloud->material.get());
    EXPECT_EQ(sheep->material->shader, Shader::MaskedSprite);
    EXPECT_EQ(sheep->material->getColor(Material::kBaseColor).toHtml(), "#88420080");
    EXPECT_EQ(sheep->material->mainTexture()->width(), 240);
    // Writes through the cloud and reads through the sheep. It has to follow the check for
    // #88420080, because it replaces that colour.
    cloud->material->setColor(Material::kBaseColor, Color::white());
    EXPECT_EQ(sheep->material->tint(), Color::white()) << "one material, seen by both";

    auto* rope = scene.findComponent<LineRenderer>("Rope");
    EXPECT_EQ(rope->getPosition(1), (Vec3{3, 1, -2}));
    EXPECT_FALSE(rope->useWorldSpace);
    auto* label = scene.findComponent<TextMesh>("Label");
    EXPECT_EQ(label->anchor, TextAnchor::UpperLeft);
    // Font size 80 gives 0.8 world units, a hundredth of the set size.
    EXPECT_FLOAT_EQ(label->worldFontSize(), 0.8f);
    auto* fire = scene.findComponent<ParticleSystem>("Fire");
    EXPECT_EQ(fire->maxParticles, 750);
    // The scene sets playOnAwake to false, so loading alone must not start the fire.
    EXPECT_FALSE(fire->isPlaying());
}

TEST_F(RenderComponentsTest, TheCheckerReportsArtThatIsMissing) {
    // The scene is only added, not loaded: the checker finds the missing art from the library. One
    // bad sprite and one bad material texture should give two problems, in the order of the
    // objects.
    addScene("Broken", R"({"objects": [
        {"name": "Sheep", "components": [{"type": "SpriteRenderer", "sprite": "fixture/no_such_sheep"}]},
        {"name": "Wool", "components": [{"type": "Material", "textures": {"_MaskTex": "fixture/no_mask"}}]}]})");
    std::vector<std::string> found;
    for (const LoadProblem& p : library.check()) found.push_back(p.text());
    // An ASSERT, because found[0] and found[1] are indexed next.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("fixture/no_such_sheep"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("fixture/no_mask"), std::string::npos) << found[1];
}

TEST_F(RenderComponentsTest, ScriptsPressWhereTheMainCameraShowsAWorldPoint) {
    addScene("Farm", kFarm);
    ASSERT_TRUE(engine.loadSceneNow("Farm"));
    ScriptRun run(engine, platform);
    // Has to come before addSystem, as the mapping changes once a render system is there.
    EXPECT_EQ(run.toScreen({3, 4, 0}), (Vec2{3, 4})) << "no renderer: world units as they are";
    RenderSystem renderSystem;  // no output: it maps, and draws nothing
    engine.addSystem(renderSystem);
    // 1536 / 11 pixels a unit around the camera at (1, 2), screen centre (1366, 768)
    const Vec2 screen = run.toScreen({1 + 5.5f, 2 - 5.5f, 0});
    // 5.5 units at 1536 / 11 pixels each is 768 pixels, so the point lands at x = 2134, the right
    // end of the centred square, and at y = 0, the bottom edge, since screen y grows upwards.
    EXPECT_NEAR(screen.x, 1366 + 768, 1e-2);
    EXPECT_NEAR(screen.y, 0, 1e-2);
    engine.runFrame();
    // renderSystem is a local and the engine belongs to the fixture, so it must be taken out
    // before it goes out of scope.
    engine.removeSystem(renderSystem);
}

}  // namespace
}  // namespace engine
