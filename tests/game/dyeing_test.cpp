// The dye house on a small stage: the dye panel with its six tiles and their drops, the pot
// "Kazan" and its water, the rope, and the fire that the microphone fans.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/boiler/blow_fallback.h"
#include "game/boiler/boiler_area_controller.h"
#include "game/boiler/boiler_color_controller.h"
#include "game/boiler/hint_position.h"
#include "game/boiler/mic_input.h"
#include "game/drag_drop/drag_item.h"
#include "scene_play_fixture.h"

namespace game {
namespace {

// Tile i of the panel is at world (-5, 3 - 1.2 i); the pot's mouth is around (0.75, 3.6).
std::string tile(int i, const char* name) {
    // The panel sits at canvas x = -500 and its tiles at y = 300 - 120 i. At 100 canvas units to a
    // world unit, tile 2 is at (-5, 0.6). Each tile starts shut, with its button and its dragging
    // off, and a drop whose alpha of 0x59 is about 0.35.
    return std::string(R"({"name": ")") + name + R"(", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, )" +
           std::to_string(300 - 120 * i) + R"(], "sizeDelta": [80, 80]},
      {"type": "Image"}, {"type": "Button", "interactable": false},
      {"type": "BoxCollider2D", "size": [80, 80], "isTrigger": true},
      {"type": "DragColorItem", "enabled": false, "objTemplate": "ColorDrop"}], "children": [
      {"name": "Drop", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#FFFFFF59"}]},
      {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
}

// Builds the whole stage as one text. The panel's colour fields refer to the tiles by name, so the
// order of the names here fixes which tile is which dye.
std::string dyeHouse() {
    const char* names[] = {"Color1", "Color2", "Color3", "Color4", "Color5", "Color6"};
    std::string tiles;
    // Each tile is followed by a comma, the last one too. That stays valid only because "Confirm"
    // comes after them in the same list.
    for (int i = 0; i < 6; ++i) tiles += tile(i, names[i]) + ",";
    return R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 4.5}, {"type": "SceneManagement"}]},
  {"name": "BoilerController", "components": [{"type": "BoilerAreaController"}]},
  {"name": "TailorController", "components": [{"type": "TailorAreaController"}]},
  {"name": "Other", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false},
    {"type": "OtherSounds", "sounds": ["a_sounds/boil"]}]},
  {"name": "Kazan", "position": [0.75, 3.2], "components": [{"type": "BoxCollider2D", "size": [3, 1.6], "isTrigger": true}],
   "children": [{"name": "Water", "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]}]},
  {"name": "Ip", "tag": "DragItem", "position": [-5, -2], "active": false, "components": [
    {"type": "SpriteRenderer", "sprite": "ui/white", "sortingOrder": 1},
    {"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true},
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
    {"type": "DragItem", "hint": "Hint", "colorController": "Canvas/Panel"}]},
  {"name": "Arrow", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "ui/white"}]},
  {"name": "Hint", "active": false},
  {"name": "Fire", "components": [
    {"type": "ParticleSystem", "shapeRadius": 2.05, "startLifetime": 0.3, "maxParticles": 750, "startSpeed": 1.0},
    {"type": "MicInput", "fireObject": "Fire", "dragItem": "Ip", "buttonFill": "Canvas/Progress"}]},
  {"name": "Fallback", "components": [{"type": "BlowFallback", "mic": "Fire"}], "children": [{"name": "Bellows"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform", "sizeDelta": [1600, 900]}], "children": [
    {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillAmount": 0},
      {"type": "Button"}]},
    {"name": "Panel", "components": [
      {"type": "RectTransform", "anchoredPosition": [-500, 0], "sizeDelta": [300, 800]}, {"type": "Image"},
      {"type": "BoilerColorController", "water": "Kazan/Water", "ip": "Ip", "arrow": "Arrow",
       "redBtn": "Canvas/Panel/Color1", "greenBtn": "Canvas/Panel/Color2", "blueBtn": "Canvas/Panel/Color3",
       "orangeBtn": "Canvas/Panel/Color4", "yellowBtn": "Canvas/Panel/Color5", "purpleBtn": "Canvas/Panel/Color6",
       "red": "#FF0000FF", "green": "#00FF00FF", "blue": "#0000FFFF", "orange": "#FF8300FF", "yellow": "#FBFF00FF",
       "purple": "#800080FF"}], "children": [)" +
           tiles + R"(
      {"name": "Confirm", "active": false, "components": [{"type": "RectTransform"}]}]}]}
]})";
}

constexpr engine::Vec2 kPot{0.75f, 3.2f};
// The world side of the layout in tile(); the two have to change together, or the presses miss.
engine::Vec2 tileAt(int i) { return {-5.0f, 3.0f - 1.2f * static_cast<float>(i)}; }
// Indices count from zero and the tiles' names from one, so blue, index 2, is "Color3".
constexpr int kRed = 0, kGreen = 1, kBlue = 2;

class DyeingTest : public testing::ScenePlayTest {
protected:
    // The drop's template and both scenes are only registered here. The house is not entered yet,
    // so a test can still store its stocks first.
    void SetUp() override {
        addTemplate("ColorDrop", R"({"name": "ColorDrop", "components": [
          {"type": "SpriteRenderer", "sprite": "a_colors/red", "sortingOrder": 60},
          {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true},
          {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
          {"type": "MoveColorItem"}]})");
        addScene("Sound", dyeHouse());
        addScene("Map", R"({"objects": []})");
        // Not the first visit, and past the tutorial: the stock is as stored.
        prefs().setInt("BoilerColorController", 1);
        // Red's own test shows the border: at 5 the tutorial still holds red to one dose, at 6 it
        // no longer does.
        prefs().setInt("tutorialOrder", 6);
    }
    // Called by the tests themselves, after their stocks are stored, since the panel takes the
    // stock on entry. Calling it again starts a fresh house on the same preferences.
    void enter() { replay("Sound"); }

    BoilerColorController& panel() { return component<BoilerColorController>("Canvas/Panel"); }
    BoilerAreaController& boiler() { return component<BoilerAreaController>("BoilerController"); }
    MicInput& mic() { return component<MicInput>("Fire"); }
    DragItem& rope() { return component<DragItem>("Ip"); }
    engine::ParticleSystem& fire() { return component<engine::ParticleSystem>("Fire"); }
    float progress() { return component<engine::Image>("Canvas/Progress").fillAmount(); }
    std::string countOn(int i) {
        return component<engine::Text>("Canvas/Panel/Color" + std::to_string(i + 1) + "/Count").text;
    }

    // A whole gesture, from the press on the tile to the release. For a tile that is not offered
    // the same moves simply have no effect, so both cases can share it.
    void dragDye(int i, engine::Vec2 to) {
        press(tileAt(i));
        moveTo(to);
        frames(2);  // the drop hears of the pot on the physics steps
        release(to);
    }
    // The rope brought out and lying in the pot, as the blowing expects it.
    void ropeInPot() {
        // Skips the drag: the rope is woken, given a frame, and then only its flag says that it
        // lies in the pot. Its position does not change, and what a real drop does besides, such
        // as showing the hint, does not happen.
        object("Ip")->setActive(true);
        frames(1);
        rope().insideFlag = true;
    }
    // Frames with the microphone hearing a tone of this amplitude.
    void hear(float amplitude, float seconds) {
        // The sound is handed over before the frames that are to hear it. The parameter hides the
        // fixture's method of the same name, hence this->.
        audio.microphone().inject(amplitude, seconds);
        this->seconds(seconds);
    }
};

TEST_F(DyeingTest, ADyeIsOfferedFromOneDoseOnAndConfirmingTakesTheDose) {
    struct Case {
        int stock;
        bool offered;
        int afterConfirm;
    };
    // One short of a dose, exactly a dose, a negative stock that must stay as it is, and the
    // largest int, where any addition would overflow.
    for (const Case& c :
         {Case{9, false, 9}, Case{10, true, 0}, Case{-5, false, -5}, Case{INT_MAX, true, INT_MAX - 10}}) {
        SCOPED_TRACE(c.stock);
        prefs().setInt("CollectedBlueColor", c.stock);
        enter();
        EXPECT_EQ(countOn(kBlue), std::to_string(c.stock));
        EXPECT_EQ(component<engine::Button>("Canvas/Panel/Color3").interactable, c.offered);
        // The 0.35 is the tile's own faint alpha from the stage, so a dye that is not offered
        // keeps the look it started with.
        EXPECT_NEAR(component<engine::Image>("Canvas/Panel/Color3/Drop").color.a, c.offered ? 1.0f : 0.35f, 0.01f);

        dragDye(kBlue, kPot);
        EXPECT_EQ(panel().blueFlag, c.offered) << "only a dye in stock can be dragged";
        EXPECT_EQ(object("Canvas/Panel/Confirm")->activeSelf(), c.offered);
        // Two frames more than the ten that a dose takes at one a frame, so running past the end
        // would be noticed too.
        for (int frame = 0; frame < 12; ++frame) {
            frames(1);
            if (!c.offered) continue;
            // Counting the dose off never leaves the stock, and never wraps.
            EXPECT_LE(panel().counter, c.stock);
            // For a stock of 10 the counter may run from 10 to 0. The subtraction cannot overflow,
            // because only stocks of at least 10 get this far.
            EXPECT_GE(panel().counter, c.stock - 10);
        }
        // Called directly, so that the confirmation is also tried where no dye was chosen and its
        // button is still hidden.
        panel().setConfirm();
        EXPECT_EQ(boiler().collectedBlue, c.afterConfirm);
        EXPECT_EQ(object("Ip")->activeSelf(), c.offered) << "no rope before a dye is chosen";
    }
}

TEST_F(DyeingTest, AHarvestOnAFullStockKeepsItFull) {
    prefs().setInt("CollectedBlueColor", INT_MAX);
    enter();
    // One more harvest on top of the largest int has to stop there.
    boiler().setCollectedColors("blue", false);
    EXPECT_EQ(boiler().collectedBlue, INT_MAX) << "never wraps to a negative stock";
}

TEST_F(DyeingTest, ChoosingAnotherDyeGivesTheFirstBackAndCountsTheNewOneDown) {
    prefs().setInt("CollectedBlueColor", 30);
    prefs().setInt("CollectedGreenColor", 20);
    enter();
    dragDye(kBlue, kPot);
    ASSERT_TRUE(panel().blueFlag);
    // More than the ten frames of the count, so blue has settled at 20 before green is chosen.
    frames(15);
    EXPECT_EQ(countOn(kBlue), "20");

    // A copy, taken while the water is on its way to blue. The second choice must turn it round
    // from there: green up, blue down.
    const engine::Color before = component<engine::SpriteRenderer>("Kazan/Water").color;
    dragDye(kGreen, kPot);
    ASSERT_TRUE(panel().greenFlag);
    EXPECT_FALSE(panel().blueFlag) << "one dye at a time";
    EXPECT_EQ(countOn(kBlue), "30") << "blue's full stock again";
    // The count to be reached is fixed at the moment of the choice, while the number on the tile
    // still has to run down to it.
    EXPECT_EQ(panel().greenCount, 10);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 12; ++frame) {
        frames(1);
        shown.push_back(countOn(kGreen));
    }
    EXPECT_EQ(shown.back(), "10");
    // Compares neighbours: 15 after 17 would fail, 16 after 16 is fine. The last frames repeat the
    // final 10, because twelve are recorded for ten steps.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(std::stoi(shown[i - 1]) - std::stoi(shown[i]), 1) << "one a frame, at frame " << i;
    const engine::Color water = component<engine::SpriteRenderer>("Kazan/Water").color;
    EXPECT_GT(water.g, before.g) << "the water eases toward green";
    EXPECT_LT(water.b, before.b);
    EXPECT_GT(water.b, 0.05f) << "and is not there at once";
    // Though the tile has shown blue at 20, the stored stock was never touched, which is why
    // giving the dye back needs no refund.
    EXPECT_EQ(boiler().collectedBlue, 30) << "nothing is taken before the confirmation";
    EXPECT_EQ(boiler().collectedGreen, 20);
}

TEST_F(DyeingTest, ADropLetGoBesideThePotChoosesNothing) {
    enter();
    dragDye(kRed, {4, -3});
    // One more frame, so that the drop's removal is complete before it is counted.
    frames(1);
    EXPECT_FALSE(panel().chosenColor());
    // A drop goes by the name of its tile. The tile itself is not in this count, as it is still
    // there on the next line.
    EXPECT_EQ(countNamed("Color1"), 0) << "the drop is gone";
    EXPECT_TRUE(component<engine::BoxCollider2D>("Canvas/Panel/Color1").enabled()) << "the tile can be picked again";
    panel().setConfirm();
    // No red was stored by this test, so 100 is what the house starts with past the tutorial.
    EXPECT_EQ(boiler().collectedRed, 100) << "confirming with no dye chosen takes nothing";
    EXPECT_FALSE(object("Ip")->activeSelf());

    dragDye(kRed, kPot);
    panel().setConfirm();
    // The second call must find nothing left to take: 100 - 10 is 90, and not 80.
    panel().setConfirm();
    EXPECT_EQ(boiler().collectedRed, 90) << "one dose, however often the confirmation comes";
    EXPECT_FALSE(object("Canvas/Panel/Color1")->activeSelf());
    EXPECT_FALSE(component<engine::Image>("Canvas/Panel").enabled());
}

TEST_F(DyeingTest, ASecondFingerNeitherMakesADropNorChooses) {
    // Exactly one dose, so the blue tile really is open to dragging. With less, a second finger
    // without a drop would prove nothing.
    prefs().setInt("CollectedBlueColor", 10);
    enter();
    // The fixture's own helpers take world points and move one finger. The platform is given the
    // second finger directly, and in screen points.
    auto screen = [](engine::Vec2 world) { return engine::Camera::main()->worldToScreenPoint(world).xy(); };
    press(tileAt(kRed));
    platform.pointerDown(1, screen(tileAt(kBlue)));
    moveTo(kPot);
    frames(2);
    EXPECT_EQ(countNamed("Color1"), 1);
    EXPECT_EQ(countNamed("Color3"), 0) << "only the first finger drags";
    // Lifted while the first finger holds its drop over the pot, just when mistaking one finger
    // for the other would choose red.
    platform.pointerUp(1, screen(tileAt(kBlue)));
    frames(1);
    EXPECT_FALSE(panel().chosenColor()) << "the second finger letting go is not the drop letting go";
    release(kPot);
    EXPECT_TRUE(panel().redFlag);
    EXPECT_FALSE(panel().blueFlag);
    EXPECT_EQ(boiler().collectedRed, 100);
    EXPECT_EQ(boiler().collectedBlue, 10) << "a choice takes nothing until it is confirmed";
}

TEST_F(DyeingTest, RedIsExactlyOneDoseOnTheFirstVisitAndThroughTheTutorial) {
    struct Case {
        int visited;
        int tutorialOrder;
        int red;
    };
    // A first visit gives 10 however far the tutorial is, and a later visit gives 10 up to step 5.
    // Only the last case has both behind it and gets the 100.
    for (const Case& c : {Case{0, 0, 10}, Case{0, 6, 10}, Case{1, 3, 10}, Case{1, 5, 10}, Case{1, 6, 100}}) {
        SCOPED_TRACE(std::to_string(c.visited) + " " + std::to_string(c.tutorialOrder));
        prefs().setInt("BoilerColorController", c.visited);
        prefs().setInt("tutorialOrder", c.tutorialOrder);
        enter();
        EXPECT_EQ(boiler().collectedRed, c.red);
        EXPECT_EQ(countOn(kRed), std::to_string(c.red));
        // Entering marks the house as visited, so the next case has to store its own value again.
        EXPECT_EQ(prefs().getInt("BoilerColorController"), 1);
    }
}

TEST_F(DyeingTest, ALevelOfExactlyTheThresholdIsQuietAndLoudInputBeforeTheRopeIsInIsNothing) {
    enter();
    object("Ip")->setActive(true);
    // An amplitude of 0.9 is a level of 0.81, far above the threshold of 0.25, so only the missing
    // rope can be what holds the progress back.
    hear(0.9f, 1.0f);
    EXPECT_EQ(mic().delta, 0.0f) << "the rope is not in the pot yet";
    EXPECT_EQ(mic().newTimer, 0.0f);
    EXPECT_EQ(fire().shapeRadius, 2.05f);

    rope().insideFlag = true;
    // The level is the square of the amplitude, 0.5 x 0.5. The comparison is strict, so a level
    // equal to the threshold does not count.
    hear(0.5f, 1.0f);  // a level of exactly 0.25
    EXPECT_EQ(mic().delta, 0.0f);
    EXPECT_EQ(progress(), 0.0f);

    component<engine::AudioSource>("Other").volume = 0.5f;
    // A single frame just over the threshold: 0.51 squared is 0.2601. Everything below is the
    // effect of that one frame.
    hear(0.51f, 0.02f);
    EXPECT_FLOAT_EQ(mic().delta, 0.02f);
    // Progress is the loud time over two seconds, 0.02 / 2.
    EXPECT_FLOAT_EQ(progress(), 0.01f);
    // Worked out, 2.05 + 3.25 x 0.1 is 2.375.
    EXPECT_FLOAT_EQ(fire().shapeRadius, 2.05f + (5.3f - 2.05f) * 0.1f) << "a tenth of the way to the blaze";
    EXPECT_EQ(fire().maxParticles, 800);
    EXPECT_FLOAT_EQ(component<engine::AudioSource>("Other").volume, 0.52f) << "the bubbling rises";
}

TEST_F(DyeingTest, BlowingOnAndOffFinishesAfterTwoSecondsOfLoudFrames) {
    enter();
    ropeInPot();
    int loudFrames = 0;
    // The limit leaves room for 200 loud frames, twice what is needed, and ends the test if the
    // finish never comes.
    for (int frame = 0; frame < 400 && !mic().finish; ++frame) {
        const bool loud = frame % 2 == 0;
        if (loud) ++loudFrames;
        hear(loud ? 0.9f : 0.0f, 0.02f);
    }
    ASSERT_TRUE(mic().finish);
    // Two seconds at 0.02 a frame are 100 loud frames. One more is allowed because adding 0.02 in
    // floats may fall just short of 2.
    EXPECT_GE(loudFrames, 100);
    EXPECT_LE(loudFrames, 101) << "quiet frames pause the progress but never take it back";
    EXPECT_TRUE(rope().finalFlag) << "the dye comes out";
}

TEST_F(DyeingTest, TheBlowHintGoesOnlyOnALoudFrameOneAndAHalfSecondsAfterTheRopeWentIn) {
    enter();
    ropeInPot();
    // Shown by hand, as the rope was not really dropped here.
    object("Hint")->setActive(true);
    hear(0.9f, 1.0f);
    EXPECT_TRUE(object("Hint")->activeSelf()) << "too soon";
    // Now 1.8 seconds since the rope went in, past the limit of one and a half, so only the
    // loudness is still lacking. The single loud frame that follows supplies it.
    hear(0.0f, 0.8f);
    EXPECT_TRUE(object("Hint")->activeSelf()) << "late enough, but quiet";
    hear(0.9f, 0.02f);
    EXPECT_FALSE(object("Hint")->activeSelf());
}

TEST_F(DyeingTest, AfterTheFinishBlowingChangesTheFireButSignalsNothing) {
    enter();
    ropeInPot();
    // Just over the two seconds of blowing that finish the work.
    hear(0.9f, 2.1f);
    ASSERT_TRUE(mic().finish);
    // Cleared by hand, so that if the microphone signalled a second time the flag would be up
    // again at the end.
    rope().finalFlag = false;  // as the rope takes the signal
    // A quiet second first lets the fire sink, which leaves room for it to grow again.
    hear(0.0f, 1.0f);
    const float calm = fire().shapeRadius;
    hear(0.9f, 0.5f);
    EXPECT_GT(fire().shapeRadius, calm);
    EXPECT_FALSE(rope().finalFlag);
}

TEST_F(DyeingTest, TheLevelIsReadFrom129SamplesOnAndClampedToFullScale) {
    enter();
    // One frame of recording at these rates leaves 128 and 129 samples.
    for (const auto& [rate, level] : {std::pair{6400, 0.0f}, std::pair{6450, 0.81f}}) {
        SCOPED_TRACE(rate);
        // Replaces the recording with one at the rate under test. A frame lasts 0.02 seconds: 6400
        // x 0.02 is 128 samples, one too few to be read, and 6450 x 0.02 is 129, which gives 0.9
        // squared.
        mic()._clipRecord = engine::Microphone::start(mic()._device, true, 1, rate);
        hear(0.9f, 0.02f);
        EXPECT_NEAR(mic().LevelMax(), level, 1e-5f);
    }
    // Back to the component's own recording, after the ones this test put in its place.
    mic().InitMic();
    // Squared, this would be a level of 9 if nothing held it to 1.
    hear(3.0f, 0.1f);  // a driver handing over samples far past full scale
    EXPECT_EQ(mic().LevelMax(), 1.0f);
    EXPECT_EQ(mic().maxVal, 1.0f);
}

TEST_F(DyeingTest, RecordingFollowsFocusAndTheBubblingIsRestoredAtTheEnd) {
    enter();
    EXPECT_TRUE(mic()._isInitialized);
    EXPECT_TRUE(engine::Microphone::isRecording(mic()._device));
    EXPECT_EQ(clipsPlayedBy("Other"), (std::vector<std::string>{"a_sounds/boil"}));
    platform.appEvent(engine::AppEvent::FocusLost);
    // The focus event is acted on by the next frame, so the checks have to wait for one.
    frames(1);
    EXPECT_FALSE(mic()._isInitialized);
    EXPECT_FALSE(engine::Microphone::isRecording(mic()._device));
    platform.appEvent(engine::AppEvent::FocusGained);
    frames(1);
    EXPECT_TRUE(mic()._isInitialized);

    auto& bubbling = component<engine::AudioSource>("Other");
    // Something other than full volume, so that the 1 found at the end must have been restored.
    bubbling.volume = 0.6f;
    // The microphone's component goes with this object. The bubbling belongs to "Other", so the
    // reference to it stays good.
    engine.scene().destroy(object("Fire"));
    frames(1);
    EXPECT_EQ(static_cast<float>(bubbling.volume), 1.0f);
    EXPECT_FALSE(bubbling.isPlaying());
    EXPECT_FALSE(engine::Microphone::isRecording(""));
}

TEST_F(DyeingTest, TheBellowsComeOutWhereTheMicrophoneHearsNothing) {
    struct Case {
        const char* what;
        float amplitude;  // what the microphone hears meanwhile
        bool stopRecording;
        float seconds;
        bool offered;
    };
    // The first two cases close in on three seconds of complete silence. A faint 0.01 is far too
    // quiet to fan the fire, but it shows that the microphone works, so the bellows stay away.
    // Without a recording there is nothing to wait for.
    for (const Case& c :
         {Case{"silence, not yet", 0.0f, false, 2.9f, false}, Case{"silence", 0.0f, false, 3.1f, true},
          Case{"a quiet room", 0.01f, false, 4.0f, false}, Case{"no recording at all", 0.0f, true, 0.1f, true}}) {
        SCOPED_TRACE(c.what);
        enter();
        EXPECT_FALSE(object("Fallback/Bellows")->activeSelf());
        // Stopped before the rope goes in, so the blowing begins with no recording running.
        if (c.stopRecording) engine::Microphone::end(mic()._device);
        ropeInPot();
        hear(c.amplitude, c.seconds);
        EXPECT_EQ(object("Fallback/Bellows")->activeSelf(), c.offered);
    }
}

TEST_F(DyeingTest, TheScreenDiagonalIsMeasuredInInches) {
    enter();
    platform.setScreenSize({2640, 1980});  // 10 x 7.5 inches at 264 dots an inch
    // The root of 10 x 10 + 7.5 x 7.5 = 156.25 is exactly 12.5.
    EXPECT_FLOAT_EQ(HintPosition::DeviceDiagonalSizeInInches(), 12.5f);
}

}  // namespace
}  // namespace game
