// One flower plot with every part the field uses: restore, the frame's clocks, harvest, rest,
// watering, the colour draw, and what the plot saves when the map goes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/anim/animation.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/map_controller/move_to_boiler_area.h"
#include "game/map_controller/veg_controller.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// One plot in the smallest scene that can run it: the filled Image on Plot1 is the rest's bar,
// Cicek carries the controller, and Can, Burst and Flight start inactive so that a test can see
// them being switched on. The odd tint #123456FF and the mark's ui/white match none of the flower
// colours, so a colour the controller leaves alone can be told from one it set. The plot's save
// keys start with its object name, "Plot1".
constexpr const char* kField = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Sound", "components": [{"type": "AudioSource", "playOnAwake": false},
    {"type": "SoundManager", "sounds": ["a_sounds/click", "a_sounds/success", "a_sounds/puff"]}]},
  {"name": "BoilerController", "components": [{"type": "BoilerAreaController"}]},
  {"name": "GameLevelStatus", "components": [{"type": "GameLevelController"}]},
  {"name": "Farm", "children": [{"name": "Tarla", "children": [
    {"name": "Plot1", "position": [300, 100, 0], "components": [
      {"type": "Image", "imageType": "Filled", "fillAmount": 0},
      {"type": "Animation", "clips": ["tarla/thirsty"], "playAutomatically": false}], "children": [
      {"name": "Cicek", "components": [{"type": "SpriteRenderer", "sprite": "a_tarla/cicek_1", "color": "#123456FF"},
        {"type": "Animator", "controller": "tarla/flower"}, {"type": "VegController"}],
       "children": [{"name": "Mark", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]},
      {"name": "Plate", "active": false},
      {"name": "Can", "active": false},
      {"name": "Burst", "active": false},
      {"name": "Flight", "active": false, "components": [
        {"type": "ParticleSystem", "material": "Farm/Tarla/Plot1/Flight", "colorOverLifetime": true},
        {"type": "Material", "colors": {"_BaseColor": "#FFFFFFFF"}},
        {"type": "MoveToBoilerArea", "endPosition": [0, 0, 0]}]}]}]}]}
]})";

class FlowerFieldTest : public testing::ScenePlayTest {
protected:
    void SetUp() override {
        // A save past the start of the game. The tests that put tutorialOrder back to 0 get a ripe
        // plot without storing "_grab".
        prefs().setInt("tutorialOrder", 6);
        prefs().setInt("FirstKey", 1);
        addScene("Map", kField);
        addScene("Elsewhere", R"({"objects": []})");
    }
    // Leaves the map first, so that what the plot saves on its way out does not cover what the
    // test stores next.
    void offTheMap() { replay("Elsewhere"); }
    // Every load builds new objects, so flight_ has to be fetched again each time. It is looked up
    // before any harvest because the harvest moves the object from Plot1 up to Farm, where this
    // path no longer finds it.
    void load() {
        replay("Map");
        flight_ = object("Farm/Tarla/Plot1/Flight");
    }
    // Leaving the map tears the plot down; a fresh load restores it.
    void leaveAndReturn() { load(); }

    // Looked up on every call, since a reference kept across a load would point into the scene
    // that was torn down.
    VegController& plot() { return component<VegController>("Farm/Tarla/Plot1/Cicek"); }
    float fill() { return component<engine::Image>("Farm/Tarla/Plot1").fillAmount(); }
    bool cueShown() { return object("Farm/Tarla/Plot1/Can")->activeSelf(); }
    float now() { return static_cast<float>(engine::Time::sceneTime()); }
    // The sum over all six colours counts a harvest without the test having to know which colour
    // the plot holds.
    int dyeUnits() {
        const auto& b = component<BoilerAreaController>("BoilerController");
        return b.collectedRed + b.collectedYellow + b.collectedBlue + b.collectedGreen + b.collectedOrange + b.collectedPurple;
    }
    // The argument's type picks the kind of pref: 1 is stored as an int, 1.0f as a float. A plain
    // 1.0 does not compile, as a double converts equally well to both.
    void store(const std::string& suffix, float value) { prefs().setFloat("Plot1" + suffix, value); }
    void store(const std::string& suffix, int value) { prefs().setInt("Plot1" + suffix, value); }
    void store(const std::string& suffix, const char* value) { prefs().setString("Plot1" + suffix, value); }
    float savedFloat(const std::string& suffix) { return prefs().getFloat("Plot1" + suffix); }
    int savedInt(const std::string& suffix) { return prefs().getInt("Plot1" + suffix); }

    // A ripe plot, harvested and rested, waiting for water.
    void thirstyPlot() {
        store("_grab", 1);
        load();
        plot().grabController();
        // The extra 0.1 s takes the clock just past the end of the rest, so the plot is already
        // thirsty when the helper returns.
        seconds(VegController::kHarvestSeconds + VegController::kRestSeconds + 0.1f);
        // A clock at -1 is not running. Together with watering still set, that means the rest is
        // over and the plot waits for its tap.
        ASSERT_EQ(plot().wateringTime, -1.0f);
    }

    engine::GameObject* flight_ = nullptr;
};

TEST_F(FlowerFieldTest, AFreshGameStartsRipeAndAHarvestSendsOneDyeUnitAndItsColourFlying) {
    prefs().setInt("tutorialOrder", 0);
    store("_selectedColor", "red");
    load();
    EXPECT_TRUE(plot().grab);
    EXPECT_EQ(component<engine::SpriteRenderer>("Farm/Tarla/Plot1/Cicek").sprite.name(), "a_tarla/cicek_3");
    EXPECT_EQ(component<engine::SpriteRenderer>("Farm/Tarla/Plot1/Cicek").color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(component<engine::SpriteRenderer>("Farm/Tarla/Plot1/Cicek/Mark").sprite.name(), "marks/red");
    // Read after the load, so the check measures what this harvest adds and not what the save
    // held.
    const int redBefore = component<BoilerAreaController>("BoilerController").collectedRed;

    plot().grabController();
    EXPECT_EQ(component<BoilerAreaController>("BoilerController").collectedRed, redBefore + 1);
    EXPECT_FALSE(plot().grab);
    EXPECT_TRUE(object("Farm/Tarla/Plot1/Burst")->activeSelf());
    EXPECT_EQ(clipsPlayedBy("Sound").back(), "a_sounds/puff");
    // The flight: tinted at half strength, free of the plot, on its way.
    ASSERT_TRUE(flight_->activeSelf());
    // Out from under Plot1, the flight no longer moves or hides with the plot; its mover still
    // holds Plot1 in its parent field.
    EXPECT_EQ(flight_->parent(), object("Farm"));
    EXPECT_EQ(flight_->getComponent<engine::ParticleSystem>()->startColor, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(flight_->getComponent<engine::Material>()->getColor("_BaseColor"), (engine::Color{1, 0, 0, 0.5f}));
    const auto* mover = flight_->getComponent<MoveToBoilerArea>();
    EXPECT_EQ(mover->parent.get(), object("Farm/Tarla/Plot1"));
    // The speed may lie anywhere from 1.5 to 2, so only the range is checked.
    EXPECT_GE(mover->moveSpeed, 1.5f);
    EXPECT_LE(mover->moveSpeed, 2.0f);

    // The harvest is still running at 1.4 s and over at 1.6 s; the two checks bracket its end.
    seconds(1.4f);
    EXPECT_FALSE(plot().watering);
    seconds(0.2f);
    EXPECT_FALSE(object("Farm/Tarla/Plot1/Burst")->activeSelf());
    EXPECT_TRUE(plot().watering);
    EXPECT_TRUE(cueShown());
    // wateringTime is a moment on the scene clock, not a length. The 60 s rest began about 0.1 s
    // before this check, so it ends about 59.9 s from now.
    EXPECT_NEAR(plot().wateringTime, now() + 60 - 0.1f, 0.05f);
}

TEST_F(FlowerFieldTest, AnOrangeFlightUsesTheParticleOrangeAndNoFade) {
    prefs().setInt("tutorialOrder", 0);
    store("_selectedColor", "orange");
    load();
    plot().grabController();
    const auto* trail = flight_->getComponent<engine::ParticleSystem>();
    // The particles and the material take different oranges: green is 0x83 / 255, about 0.51, here
    // and 0x42 / 255, about 0.26, on the material. Both have alpha 0.5.
    EXPECT_EQ(trail->startColor, (engine::Color{1, 0x83 / 255.0f, 0, 0.5f}));
    EXPECT_EQ(flight_->getComponent<engine::Material>()->getColor("_BaseColor"),
              (engine::Color{0x88 / 255.0f, 0x42 / 255.0f, 0, 0.5f}));
    // The scene sets colorOverLifetime to true, so false here shows that the harvest turned it
    // off.
    EXPECT_FALSE(trail->colorOverLifetime);
}

TEST_F(FlowerFieldTest, TheRestFillsItsBarThenThePlotCallsForWaterAndATapWatersIt) {
    thirstyPlot();
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    EXPECT_TRUE(component<engine::Animation>("Farm/Tarla/Plot1").isPlaying());
    plot().grabController();
    EXPECT_FALSE(plot().watering);
    EXPECT_FALSE(cueShown());
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FALSE(component<engine::Animation>("Farm/Tarla/Plot1").isPlaying());
    // Watering draws a growth of 1 to 3 s and stores its end on the scene clock; the 0.01 allows
    // for rounding.
    EXPECT_GE(plot().startTime, now() + 1.0f - 0.01f);
    EXPECT_LE(plot().startTime, now() + 3.0f);
    // Longer than the longest growth, so the plot is in bloom whatever was drawn.
    seconds(3.1f);
    EXPECT_EQ(plot().startTime, -1.0f) << "in bloom";
    EXPECT_FALSE(plot().grab);
    // After a 1 s growth the bloom is already 2.1 s old here, after a 3 s growth only 0.1 s. A
    // whole bloom more is enough for either.
    seconds(VegController::kBloomSeconds);
    EXPECT_TRUE(plot().grab);
}

TEST_F(FlowerFieldTest, TapsWhileGrowingBloomingHarvestingOrRestingDoNothing) {
    // Half a second of growth is left, and neither "_grab" nor "_watering" is stored, so the plot
    // comes up growing.
    store("_startTime", 0.5f);
    load();
    const int units = dyeUnits();
    plot().grabController();  // growing
    seconds(0.6f);
    plot().grabController();  // blooming
    EXPECT_FALSE(plot().grab);
    seconds(VegController::kBloomSeconds);
    ASSERT_TRUE(plot().grab);
    plot().grabController();  // the harvest: never a watering
    EXPECT_EQ(dyeUnits(), units + 1);
    EXPECT_FALSE(plot().watering);
    plot().grabController();  // harvesting
    // Past the end of the harvest but far from the end of the 60 s rest. The tap that follows must
    // not count as a watering, so watering and the cue both stay on.
    seconds(2.0f);
    plot().grabController();  // resting
    EXPECT_TRUE(plot().watering);
    EXPECT_TRUE(cueShown());
    EXPECT_EQ(dyeUnits(), units + 1);
}

TEST_F(FlowerFieldTest, ThePlotSavesItsStateAsRemainingSecondsWhenTheMapGoes) {
    struct Saved {
        // What the prefs should hold after a departure: the flags as 0 or 1, the clocks as seconds
        // left, with -1 for a clock that is not running.
        int grab, watering;
        float wateringTime, startTime;
    };
    // The trace names the stage in any failure, as the same five checks run for every stage.
    auto expectSaved = [&](const char* what, Saved s) {
        SCOPED_TRACE(what);
        EXPECT_EQ(savedInt("_grab"), s.grab);
        EXPECT_EQ(savedInt("_watering"), s.watering);
        EXPECT_NEAR(savedFloat("_wateringTime"), s.wateringTime, 0.05f);
        EXPECT_NEAR(savedFloat("_startTime"), s.startTime, 0.05f);
        EXPECT_EQ(prefs().getString("Plot1_selectedColor"), "blue");
    };
    store("_grab", 1);
    store("_selectedColor", "blue");
    load();
    leaveAndReturn();
    expectSaved("ripe", {1, 0, -1, -1});
    plot().grabController();
    leaveAndReturn();
    // Picked just before the map went, the plot still owes its whole rest.
    expectSaved("harvesting", {0, 1, 60, -1});
    // 20 s of the 60 s rest pass, so 40 are saved. After the reload the bar takes up where it was,
    // at 20 / 60, a third.
    seconds(20.0f);
    leaveAndReturn();
    expectSaved("resting", {0, 1, 40, -1});
    EXPECT_NEAR(fill(), 1.0f / 3, 0.01f);
    // Outlasts the 40 s left. The plot is then saved with watering 1 and no clock, which is how a
    // thirsty plot is told from a resting one.
    seconds(40.1f);
    leaveAndReturn();
    expectSaved("thirsty", {0, 1, -1, -1});
    EXPECT_TRUE(plot().watering);
    // The bar is read only after a frame has run on the restored plot.
    frames(1);
    EXPECT_FLOAT_EQ(fill(), 1.0f) << "thirsty at once";
    plot().grabController();
    prefs().setString("Plot1_selectedColor", "x");  // the watering drew a colour: pin it for the check
    plot().selectedColor = "blue";
    // Kept as a length, because the end time itself means nothing on the next scene's clock.
    const float growth = plot().startTime - now();
    leaveAndReturn();
    expectSaved("growing", {0, 0, -1, growth});
    EXPECT_NEAR(plot().startTime, now() + growth, 0.05f);
}

TEST_F(FlowerFieldTest, ASaveAtAHarvestSurvivesAKill) {
    // No teardown after a kill: what the harvest's checkpoint wrote is all there is.
    store("_grab", 1);
    load();
    const int blueBefore = prefs().getInt("CollectedBlueColor");
    plot().selectedColor = "blue";
    plot().grabController();
    // The map stays loaded through the checks, so the values below cannot come from the save made
    // on leaving it.
    frames(1);
    EXPECT_EQ(prefs().getInt("CollectedBlueColor"), blueBefore + 1);
    EXPECT_EQ(savedInt("_grab"), 0);
    EXPECT_EQ(savedInt("_watering"), 1);
}

TEST_F(FlowerFieldTest, StoredValuesOutOfRangeLeadToASaneState) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Rest {
        float stored, expected;  // the rest left at the start; -1 over
    };
    // The store keeps no NaN (it reads back as never written, a rest already over).
    for (const Rest r : {Rest{nan, -1}, Rest{inf, 60}, Rest{1e9f, 60}, Rest{-7, -1}, Rest{25, 25}}) {
        SCOPED_TRACE("stored rest " + std::to_string(r.stored));
        offTheMap();
        prefs().setInt("Plot1_watering", 1);
        store("_wateringTime", r.stored);
        load();
        // The scene clock has barely left 0 after a load, so the end time can be compared directly
        // with the seconds left.
        EXPECT_NEAR(plot().wateringTime, r.expected, 0.05f);
        frames(1);
        // The bar shows a share of the rest, where an infinite value let through would turn up as
        // infinity or NaN.
        EXPECT_TRUE(std::isfinite(fill()));
    }
    for (const float stored : {nan, inf, 1e9f, -5.0f, 2.0f}) {
        SCOPED_TRACE("stored growth " + std::to_string(stored));
        offTheMap();
        prefs().setInt("Plot1_watering", 0);
        store("_startTime", stored);
        load();
        // Only 2.0 is a growth the plot could have saved, so it must not get longer. The other
        // values have to end up above 0 and within the longest growth.
        const float longest = stored == 2.0f ? 2.0f : VegController::kLongestGrowth;
        EXPECT_GT(plot().startTime, 0.0f);
        EXPECT_LE(plot().startTime, now() + longest + 0.01f);
    }
}

TEST_F(FlowerFieldTest, ANameOutsideTheSixKeepsTheTintAndAddsNoDye) {
    // Names are matched exactly: "Red " fails on its capital and its trailing space.
    for (const char* name : {"pink", "matorange", "Red "}) {
        SCOPED_TRACE(name);
        offTheMap();
        store("_grab", 1);
        store("_selectedColor", name);
        load();
        EXPECT_EQ(component<engine::SpriteRenderer>("Farm/Tarla/Plot1/Cicek").color, engine::Color::parse("#123456FF"));
        EXPECT_EQ(component<engine::SpriteRenderer>("Farm/Tarla/Plot1/Cicek/Mark").sprite.name(), "ui/white");
        const int units = dyeUnits();
        plot().grabController();
        EXPECT_EQ(dyeUnits(), units);
        // Plain white at full alpha, where a known colour would give its own tint at half
        // strength.
        EXPECT_EQ(flight_->getComponent<engine::ParticleSystem>()->startColor, engine::Color::white());
        EXPECT_TRUE(flight_->activeSelf()) << "the flight still goes";
    }
}

TEST_F(FlowerFieldTest, TheColourOddsTable) {
    // Each band includes its upper edge: 0.35 is still red, 0.3501 already yellow. The edges are
    // 0.35, 0.6, 0.8, 0.9 and 0.96, so an even draw gives red 35%, yellow 25%, blue 20%, green
    // 10%, orange 6% and purple 4%.
    for (const auto& [r, color] : {std::pair{0.0f, "red"}, std::pair{0.35f, "red"}, std::pair{0.3501f, "yellow"},
                                   std::pair{0.6f, "yellow"}, std::pair{0.61f, "blue"}, std::pair{0.8f, "blue"},
                                   std::pair{0.85f, "green"}, std::pair{0.9f, "green"}, std::pair{0.95f, "orange"},
                                   std::pair{0.96f, "orange"}, std::pair{0.9601f, "purple"}, std::pair{1.0f, "purple"}}) {
        EXPECT_EQ(flowerColorForDraw(r), color) << r;
    }
}

TEST_F(FlowerFieldTest, AHarvestIsSilentWithSoundOff) {
    prefs().setInt("Sound", 2);
    store("_grab", 1);
    load();
    // Compared as a count from before the tap, so a clip played during the load would not matter.
    const size_t played = clipsPlayedBy("Sound").size();
    plot().grabController();
    EXPECT_EQ(clipsPlayedBy("Sound").size(), played);
}

}  // namespace
}  // namespace game
