/*
 * Plays clips and state machines frame by frame on a headless engine and compares poses, states
 * and load errors with fixed expectations. JSON text goes through the FieldTraits reader in two
 * helpers: one expects success and hands back the object, the other hands back the error text. The
 * engine tests share a fixture that builds a new engine for each test, and the animator tests
 * derive from it to add an animal with a ready controller. A frame first shows the time reached
 * and then moves on, so frame n of a clip started at speed 1 shows (n - 1) * 0.02 s. The data
 * tests need no engine.
 */
#include "engine/anim/animation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/animation_components.h"
#include "engine/anim/animator.h"
#include "engine/anim/sprite_swappable.h"
#include "engine/anim/tintable.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/io/scene_library.h"
#include "engine/platform/headless/headless_platform.h"
#include "temp_assets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The frame time in seconds that the expected poses are worked out from; ten frames of a clip at
// speed 1 cover 0.2 s.
constexpr double kFrame = 0.02;

using testing::CheckingContext;
using testing::TempAssets;

// A read error fails the test but does not end it, so the result can be null; a caller that wants
// to stop there has to assert on the pointer itself.
template <class T>
std::shared_ptr<const T> read(const std::string& json) {
    CheckingContext context;
    std::shared_ptr<const T> out;
    const FieldError error = FieldTraits<std::shared_ptr<const T>>::read(Json::parse(json), out, context);
    // The streamed part is evaluated only when the expectation fails, so the error is dereferenced
    // only when it holds a text.
    EXPECT_FALSE(error) << *error;
    return out;
}

// Takes parsed JSON, so each case must be valid JSON even when it is a faulty clip. An empty
// result means the data was accepted.
template <class T>
std::string problemWith(const Json& data) {
    CheckingContext context;
    std::shared_ptr<const T> out;
    const FieldError error = FieldTraits<std::shared_ptr<const T>>::read(data, out, context);
    return error.value_or("");
}

// A colour and sprite target, as the sprite renderer and UI image will be.
class FakeSprite : public Component, public Tintable, public SpriteSwappable {
public:
    void setTint(Color color) override { tint_ = color; }
    Color tint() const override { return tint_; }
    // Keeps the path as its own string, because the view need not outlive the call; nothing is
    // loaded, so a test can compare the path directly.
    void setSpriteByPath(std::string_view path) override { sprite = path; }

    std::string sprite;

private:
    Color tint_;
};

class AnimationTest : public ::testing::Test {
protected:
    GameObject* object(const std::string& name, GameObject* parent = nullptr) {
        return engine.scene().createObject(name, parent);
    }
    // Turns automatic play off before any frame runs, so frame 1 of a test is the first frame
    // after its own play() call. The returned reference is to the component on the target object.
    Animation& animationOn(GameObject* target, std::vector<AnimationClipPtr> clips) {
        auto* animation = target->addComponent<Animation>();
        animation->playAutomatically = false;
        animation->clips = std::move(clips);
        return *animation;
    }

    // Declared before the engine, which is constructed with it: members are built in this order
    // and destroyed in reverse, so the platform outlives the engine.
    HeadlessPlatform platform;
    Engine engine{platform, nullptr, nullptr};
};

// x grows by 0.04 a frame. Frame 25 shows 0.48 s, so x is 0.96 and Glow is still off; frame 26
// shows 0.5 s, exactly the key that switches it on. Frame 51 shows 1.0 s, the last pose, and
// playing ends in that same frame.
TEST_F(AnimationTest, AClipMovesItsObjectAndTogglesAChildAtTheKeyTimes) {
    const AnimationClipPtr rise = read<AnimationClip>(R"({ "name": "rise", "tracks": [
        { "property": "position", "keys": [[0, [0, 0]], [1, [2, 1, 0.5]]] },
        { "path": "Glow", "property": "active", "keys": [[0, false], [0.5, true]] } ] })");
    GameObject* panel = object("Panel");
    GameObject* glow = object("Glow", panel);
    Animation& animation = animationOn(panel, {rise});
    animation.play();

    // The first frame shows the clip at 0; each later frame one frame time further on.
    const struct {
        int frame;
        float x;
        bool glowing;
        bool playing;
    } timeline[] = {
        {1, 0.0f, false, true},  {25, 0.96f, false, true}, {26, 1.0f, true, true},
        {50, 1.96f, true, true}, {51, 2.0f, true, false},  {80, 2.0f, true, false},
    };
    int ran = 0;
    for (const auto& at : timeline) {
        // The rows hold frame numbers counted from play(), so only the difference to the row
        // before is run; the rows must stay in ascending order.
        engine.runFrames(at.frame - ran);
        ran = at.frame;
        SCOPED_TRACE("frame " + std::to_string(at.frame));
        EXPECT_NEAR(panel->transform().localPosition().x, at.x, 1e-4);
        EXPECT_NEAR(panel->transform().localPosition().y, at.x / 2, 1e-4);
        EXPECT_EQ(glow->activeSelf(), at.glowing);
        EXPECT_EQ(animation.isPlaying(), at.playing) << "a clip that plays once stops after its last pose";
    }
    // The first position key leaves z out and the last one gives 0.5, so keys with two and three
    // values can stand in one track.
    EXPECT_NEAR(panel->transform().localPosition().z, 0.5, 1e-6);
}

// The clip turns 10 degrees a second, or 0.2 a frame. Frame 31 therefore shows 0.60 s and 6
// degrees, and the frame after it 6.2; a rewind by the second play() would show 0 instead.
TEST_F(AnimationTest, APlayRequestLeavesARunningClipRunningAndSpeedZeroFreezesIt) {
    const AnimationClipPtr sway = read<AnimationClip>(R"({ "name": "tree", "wrap": "loop", "tracks": [
        { "property": "rotation", "keys": [[0, 0], [1, 10]] } ] })");
    GameObject* tree = object("Tree");
    Animation& animation = animationOn(tree, {sway});
    auto rotation = [&] { return tree->transform().localRotation(); };

    ASSERT_TRUE(animation.play("tree"));
    engine.runFrames(31);
    EXPECT_NEAR(rotation(), 6.0f, 1e-3);
    animation.play("tree");  // already playing: not rewound
    engine.runFrame();
    EXPECT_NEAR(rotation(), 6.2f, 1e-3);

    // The last frame showed 6.2 and then moved the time on to 0.64 s at the old speed, so the pose
    // settles at 6.4 rather than 6.2.
    animation.state("tree")->speed = 0.0f;
    engine.runFrames(20);
    const float frozen = rotation();
    EXPECT_NEAR(frozen, 6.4f, 1e-3);
    EXPECT_TRUE(animation.isPlaying("tree")) << "frozen is still playing";
    animation.state("tree")->speed = 1.0f;
    // Two frames are needed to see movement: the first shows 0.64 s once more and then moves on,
    // the second shows 0.66 s, which is 0.2 degrees further.
    engine.runFrames(2);
    EXPECT_NEAR(rotation(), frozen + 0.2f, 1e-3) << "resumes from the same pose";

    engine.runFrames(18);  // shows 0.68 + 17 frames = 1.02: wrapped round
    EXPECT_NEAR(rotation(), 0.2f, 1e-3);
    EXPECT_TRUE(animation.isPlaying());

    animation.stop();
    EXPECT_FALSE(animation.isPlaying());
    engine.runFrames(3);
    EXPECT_NEAR(rotation(), 0.2f, 1e-3) << "stopping keeps the pose it had";
    animation.play();
    engine.runFrame();
    EXPECT_NEAR(rotation(), 0.0f, 1e-3) << "after a stop, play starts over";
    EXPECT_FALSE(animation.play("nothing"));
    EXPECT_EQ(animation.state("nothing"), nullptr);
}

// The object is hidden before the component is added, so automatic play, left at its default here,
// has to wait for setActive(true).
TEST_F(AnimationTest, AClipPlaysAutomaticallyEachTimeItsObjectIsShown) {
    const AnimationClipPtr blink = read<AnimationClip>(R"({ "name": "blink", "tracks": [
        { "property": "scale", "keys": [[0, [1, 1]], [1, [3, 3]]] } ] })");
    GameObject* cover = object("Load_Anim");
    cover->setActive(false);
    auto* animation = cover->addComponent<Animation>();
    animation->clips = {blink};
    EXPECT_FALSE(animation->isPlaying());

    cover->setActive(true);
    // Frame 26 shows 0.5 s, halfway from scale 1 to 3.
    engine.runFrames(26);
    EXPECT_NEAR(cover->transform().localScale().x, 2.0f, 1e-4);
    // No frame runs between hiding and showing, so the restart has to come from the switch itself
    // and not from a frame spent hidden.
    cover->setActive(false);
    cover->setActive(true);
    engine.runFrame();
    EXPECT_NEAR(cover->transform().localScale().x, 1.0f, 1e-4) << "shown again, it starts over";
    EXPECT_NEAR(cover->transform().localScale().z, 1.0f, 1e-6) << "a 2D scale leaves z at 1";
}

// A tint is blended between its keys, while a sprite holds its path until the next key is reached.
TEST_F(AnimationTest, TintAndSpriteTracksDriveTheirTargetsInterfaces) {
    TempAssets assets;
    // The sprite files must exist before the clip is read, since a path without a file is a read
    // error. Their content is no real image, so only their presence counts here.
    assets.write("a_dog/dog_1.png", "png");
    assets.write("a_dog/dog_2.png", "png");
    const AnimationClipPtr bark = read<AnimationClip>(R"({ "name": "bark", "tracks": [
        { "path": "Body", "property": "tint", "keys": [[0, "#FFFFFFFF"], [1, "#FF000000"]] },
        { "path": "Body", "property": "sprite", "keys": [[0, "a_dog/dog_1"], [0.5, "a_dog/dog_2"]] },
        { "path": "Tail", "property": "rotation", "keys": [[0, 0], [1, 90]] } ] })");
    GameObject* dog = object("Dog");
    auto* body = object("Body", dog)->addComponent<FakeSprite>();
    Animation& animation = animationOn(dog, {bark});  // no "Tail" here: that track is skipped
    animation.play();

    engine.runFrames(25);  // t = 0.48
    EXPECT_EQ(body->sprite, "a_dog/dog_1");
    engine.runFrame();  // t = 0.5
    EXPECT_EQ(body->sprite, "a_dog/dog_2");
    // Halfway from FFFFFFFF to FF000000 red stays at 1 while green, blue and alpha drop to 0.5,
    // which also shows that alpha is the last pair of digits.
    const Color half = body->tint();
    EXPECT_NEAR(half.r, 1.0f, 1e-5);
    EXPECT_NEAR(half.g, 0.5f, 1e-5);
    EXPECT_NEAR(half.b, 0.5f, 1e-5);
    EXPECT_NEAR(half.a, 0.5f, 1e-5);
}

// A clip writes back the form it was read from: a path for a file, the whole object for inline
// data. Saving a scene thus does not copy a shared file's clip into it.
TEST(AnimationClipDataTest, ClipsComeFromAnimationFilesOrInline) {
    TempAssets assets;
    // The file has no "name" and carries a comment, and both must be accepted. It has no "length"
    // either, so the length is the time of its last key, 2 s.
    assets.write("anims/props/tree.json", R"({ // a gentle sway
        "wrap": "loop", "tracks": [ { "property": "rotation", "keys": [[0, 0], [2, 4]] } ] })");
    const AnimationClipPtr tree = read<AnimationClip>(R"("props/tree")");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->name(), "tree") << "a file's clip is named after the file";
    EXPECT_EQ(tree->wrapMode(), WrapMode::Loop);
    EXPECT_DOUBLE_EQ(tree->length(), 2.0);
    EXPECT_EQ(FieldTraits<AnimationClipPtr>::write(tree), Json("props/tree"));
    // Compares the pointers, not the contents: the second read must return the very same clip
    // object.
    EXPECT_EQ(read<AnimationClip>(R"("props/tree")"), tree) << "read once, shared";

    // With no tracks there is no last key to take a length from, so the stated 3 s must be used.
    const Json inlineData = Json::parse(R"({ "name": "hop", "length": 3, "tracks": [] })");
    const AnimationClipPtr hop = read<AnimationClip>(inlineData.dump());
    EXPECT_DOUBLE_EQ(hop->length(), 3.0);
    EXPECT_EQ(FieldTraits<AnimationClipPtr>::write(hop), inlineData);
}

// Each message is matched by a fragment, so its wording may change around that part. The broken
// JSON sits in a file because the case texts themselves are parsed by the test first.
TEST(AnimationClipDataTest, FaultyClipsAreReportedWithWhatIsWrong) {
    TempAssets assets;
    assets.write("anims/broken.json", "{ not json");
    const struct {
        const char* data;
        const char* says;
    } cases[] = {
        {R"("missing")", "no animation \"missing\""},
        {R"("broken")", "not valid JSON"},
        {R"("../outside")", "not an animation name"},
        {R"({ "tracks": [] })", "needs a \"name\""},
        {R"({ "name": "a", "wrap": "pingpong" })", "\"wrap\" must be once or loop"},
        {R"({ "name": "a", "tracks": [ { "property": "colour", "keys": [[0, 1]] } ] })",
         "track 0: \"property\" must be"},
        {R"({ "name": "a", "tracks": [ { "property": "rotation", "keys": [[1, 0], [0.5, 1]] } ] })", "never go back"},
        {R"({ "name": "a", "tracks": [ { "property": "active", "keys": [[0, 1]] } ] })",
         "key 0: expected true or false"},
        {R"({ "name": "a", "tracks": [ { "property": "position", "keys": [] } ] })", "[time, value] pairs"},
        {R"({ "name": "a", "tracks": [ { "property": "sprite", "keys": [[0, "a_dog/none"]] } ] })",
         "no sprite \"a_dog/none\""},
        {R"({ "name": "a", "length": -1 })", "\"length\""},
    };
    for (const auto& c : cases) {
        // Data that is wrongly accepted gives an empty text, in which no fragment is found, so
        // that case fails too.
        const std::string problem = problemWith<AnimationClip>(Json::parse(c.data));
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.data << " said: " << problem;
    }
}

// Two objects name files that do not exist and one holds a valid inline controller. The report
// must name the first two by object, component and field, and must not mention the third.
TEST(AnimationClipDataTest, TheSceneCheckerReportsMissingClipsAndControllers) {
    TempAssets assets;
    // Has to run before the check, so that the registry knows the type names "Animation" and
    // "Animator" used in the scene. The registry is global, so the registration outlasts this
    // test.
    registerAnimationComponents(Registry::global());
    SceneLibrary library;
    library.addScene("Map", Json::parse(R"({ "objects": [
        { "name": "Tree", "components": [ { "type": "Animation", "clips": ["props/gone"] } ] },
        { "name": "Chicken", "components": [ { "type": "Animator", "controller": "chicken", "speed": 0.5 } ] },
        { "name": "Dog", "components": [ { "type": "Animator", "controller": {
            "parameters": { "type": "bool" },
            "states": [ { "name": "Idle" }, { "name": "Alt" } ],
            "transitions": [ { "from": "Idle", "to": "Alt", "when": ["type"] } ] } } ] } ] })"));
    std::string report;
    for (const LoadProblem& p : library.check()) report += p.text() + "\n";
    EXPECT_NE(report.find("Tree: Animation.clips: item 0: no animation \"props/gone\""), std::string::npos) << report;
    EXPECT_NE(report.find("Chicken: Animator.controller: no animation \"chicken\""), std::string::npos) << report;
    EXPECT_EQ(report.find("Dog"), std::string::npos) << report;
}

// Idle <-> Walk on "Move"; "status" picks one of two standing states from anywhere; the trigger
// "Splash" plays a short clip once, which returns to Idle when it ends.
constexpr const char* kFarmAnimal = R"({
    "parameters": { "Move": "bool", "status": "int", "Splash": "trigger", "wind": "float" },
    "states": [
        { "name": "Idle" },
        { "name": "Walk", "speed": 2, "clip": { "name": "walk", "wrap": "loop", "tracks": [
            { "property": "position", "keys": [[0, [0, 0]], [1, [1, 0]]] } ] } },
        { "name": "Stand1" }, { "name": "Stand2" },
        { "name": "Play", "clip": { "name": "splash", "tracks": [
            { "property": "scale", "keys": [[0, [1, 1]], [0.1, [2, 2]]] } ] } } ],
    "transitions": [
        { "from": "Idle", "to": "Walk", "when": ["Move"] },
        { "from": "Walk", "to": "Idle", "when": ["!Move"] },
        { "from": "*", "to": "Stand1", "when": ["status == 1"] },
        { "from": "*", "to": "Stand2", "when": ["status == 2", "wind < 0.5"] },
        { "from": "Stand1", "to": "Idle", "when": ["status == 0"] },
        { "from": "Stand2", "to": "Idle", "when": ["status == 0"] },
        { "from": "Idle", "to": "Play", "when": ["Splash"] },
        { "from": "Play", "to": "Idle", "atEnd": true } ] })";

// The controller names no "default", so the first state in its list, Idle, is the one it starts
// in.
class AnimatorTest : public AnimationTest {
protected:
    AnimatorTest() {
        animal = object("Chicken");
        animator = animal->addComponent<Animator>();
        animator->controller = read<AnimatorController>(kFarmAnimal);
    }
    // Parameter changes are acted on when a frame runs, so the tests set values first and then ask
    // for the state through here.
    const std::string& stateAfterFrame() {
        engine.runFrame();
        return animator->currentState();
    }

    GameObject* animal = nullptr;
    Animator* animator = nullptr;
};

// The steps build on each other, since parameters keep their values. At the first status 2, wind
// is still unset and counts as below 0.5, so Stand2 is entered; later 0.8 blocks that same
// transition until 0.2 opens it.
TEST_F(AnimatorTest, BoolAndIntegerParametersChooseTheState) {
    // The start state can already be read before any frame has run.
    EXPECT_EQ(animator->currentState(), "Idle");
    const struct {
        std::function<void(Animator&)> set;
        const char* state;
    } steps[] = {
        {[](Animator& a) { a.setBool("Move", true); }, "Walk"},
        {[](Animator& a) { a.setBool("Move", false); }, "Idle"},
        {[](Animator& a) { a.setInteger("status", 1); }, "Stand1"},
        {[](Animator& a) { a.setInteger("status", 2); }, "Stand2"},
        {[](Animator& a) { a.setInteger("status", 0); }, "Idle"},
        {[](Animator& a) {
             a.setFloat("wind", 0.8f);
             a.setInteger("status", 2);
         },
         "Idle"},  // every condition must hold
        {[](Animator& a) { a.setFloat("wind", 0.2f); }, "Stand2"},
        {[](Animator& a) { a.setBool("Move", true); }, "Stand2"},  // no way from Stand2 to Walk
    };
    for (const auto& step : steps) {
        step.set(*animator);
        EXPECT_EQ(stateAfterFrame(), step.state);
    }
    EXPECT_TRUE(animator->getBool("Move"));
    EXPECT_EQ(animator->getInteger("status"), 2);
    EXPECT_FLOAT_EQ(animator->getFloat("wind"), 0.2f);
}

// Covers a trigger's whole life: used once, kept while no transition wants it, and withdrawn by
// hand.
TEST_F(AnimatorTest, ATriggerIsSpentByTheTransitionThatUsesItAndWaitsUntilThen) {
    animator->setTrigger("Splash");
    EXPECT_EQ(stateAfterFrame(), "Play");
    // Play is entered at time 0, so five more frames bring the clip to 5 * 0.02 = 0.1 s; the
    // "atEnd" transition is taken in the frame after that.
    engine.runFrames(5);  // the 0.1 s clip shows its last pose
    EXPECT_EQ(stateAfterFrame(), "Idle");
    engine.runFrames(10);
    EXPECT_EQ(animator->currentState(), "Idle") << "the trigger fired once";

    animator->setBool("Move", true);
    EXPECT_EQ(stateAfterFrame(), "Walk");
    animator->setTrigger("Splash");  // nothing leads from Walk to Play: it waits
    engine.runFrames(5);
    animator->setBool("Move", false);
    // The waiting trigger could lead on to Play at once, yet this frame ends in Idle: one frame
    // takes one transition, and the next frame takes the second.
    EXPECT_EQ(stateAfterFrame(), "Idle");
    EXPECT_EQ(stateAfterFrame(), "Play");

    // Ten frames let Play finish and return to Idle, the state in which a trigger that was still
    // set would show.
    engine.runFrames(10);
    animator->setTrigger("Splash");
    // Withdrawn before a frame has run, so no transition gets to see it.
    animator->resetTrigger("Splash");
    EXPECT_EQ(stateAfterFrame(), "Idle");
}

TEST_F(AnimatorTest, TheStateSpeedIsMultipliedByTheAnimatorsSpeed) {
    auto x = [&] { return animal->transform().localPosition().x; };
    // A speed change shows from the frame after the next: each frame first shows the time it
    // reached, then moves on at the speed of the moment.
    auto movedOver10Frames = [&] {
        // Run before measuring, so that the one step still made at the old speed is not counted.
        engine.runFrame();
        const float before = x();
        engine.runFrames(10);
        return x() - before;
    };
    // Walk covers one unit a second before speeds apply. At 2 x 1 it moves from 0.04 to 0.44, at 2
    // x 0.5 from 0.48 to 0.68, then holds at 0.70. The sum stays below 1, so the loop never wraps
    // and the differences stay true.
    animator->setBool("Move", true);
    engine.runFrame();
    EXPECT_NEAR(movedOver10Frames(), 10 * kFrame * 2, 1e-4) << "Walk plays at speed 2";
    animator->speed = 0.5f;
    EXPECT_NEAR(movedOver10Frames(), 10 * kFrame, 1e-4) << "2 x 0.5";
    animator->speed = 0.0f;
    EXPECT_NEAR(movedOver10Frames(), 0.0f, 1e-6) << "speed 0 holds the pose";
    EXPECT_EQ(animator->currentState(), "Walk");
}

// Parameters are reset together with the state; if Move stayed true, the animator would walk off
// again in the next frame.
TEST_F(AnimatorTest, EnablingAgainStartsAfreshAndUnknownParametersAreIgnored) {
    animator->setBool("Move", true);
    EXPECT_EQ(stateAfterFrame(), "Walk");
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FALSE(animator->getBool("Move"));

    LogCapture log;
    // Two calls with the same unknown name give one error, and the call of the wrong type below
    // gives the second.
    animator->setBool("grow", true);
    animator->setBool("grow", true);
    animator->setInteger("Move", 1);  // Move is a bool
    // Staying in Idle shows that the integer call did not switch the bool on, as Move would have
    // led to Walk.
    EXPECT_EQ(stateAfterFrame(), "Idle");
    EXPECT_EQ(log.count(LogLevel::Error), 2) << "each missing parameter is said once: " << log.joined();
    EXPECT_EQ(animator->getInteger("nothing"), 0);

    // An animator without a controller takes calls without failing and reports an empty state
    // name.
    auto* bare = object("Bare")->addComponent<Animator>();
    bare->setTrigger("Splash");  // no controller: nothing to do
    EXPECT_EQ(bare->currentState(), "");
}

// Conditions depend on the parameter's type: an int needs a comparison, a bool must not have one,
// and a trigger cannot be negated. An operator such as >= is refused even for an int.
TEST(AnimatorControllerDataTest, FaultyControllersAreReportedWithWhatIsWrong) {
    const struct {
        const char* data;
        const char* says;
    } cases[] = {
        {R"({ "states": [] })", "at least one state"},
        {R"({ "states": [ { "name": "A" }, { "name": "A" } ] })", "\"A\" is named twice"},
        {R"({ "parameters": { "x": "string" }, "states": [ { "name": "A" } ] })",
         "must be bool, int, float or trigger"},
        {R"({ "states": [ { "name": "A" } ], "default": "B" })", "\"default\" must name a state"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "Z", "when": [] } ] })",
         "must name states"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "*", "to": "A" } ] })",
         "needs a condition or \"atEnd\""},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "*", "to": "A", "when": ["ghost"] } ] })",
         "no parameter \"ghost\""},
        {R"({ "parameters": { "n": "int" }, "states": [ { "name": "A" } ],
             "transitions": [ { "from": "*", "to": "A", "when": ["n"] } ] })",
         "needs a comparison"},
        {R"({ "parameters": { "b": "bool" }, "states": [ { "name": "A" } ],
             "transitions": [ { "from": "*", "to": "A", "when": ["b == 1"] } ] })",
         "only int and float"},
        {R"({ "parameters": { "n": "int" }, "states": [ { "name": "A" } ],
             "transitions": [ { "from": "*", "to": "A", "when": ["n >= 1"] } ] })",
         "expected \"name\""},
        {R"({ "parameters": { "t": "trigger" }, "states": [ { "name": "A" } ],
             "transitions": [ { "from": "*", "to": "A", "when": ["!t"] } ] })",
         "cannot be negated"},
        {R"({ "states": [ { "name": "A", "clip": "nowhere" } ] })", "state 0: no animation \"nowhere\""},
    };
    // Gives the clip lookup an empty asset folder, so that "nowhere" is missing for certain.
    TempAssets assets;
    for (const auto& c : cases) {
        const std::string problem = problemWith<AnimatorController>(Json::parse(c.data));
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.data << " said: " << problem;
    }
}

}  // namespace
}  // namespace engine
