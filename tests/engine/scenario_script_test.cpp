// Scenario scripts: parsing before anything runs, the pointer and application verbs, and
// expectations on scenes, preferences and registered fields.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"
#include "engine/script/pointer_verbs.h"
#include "engine/script/scenario_script.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// A Dial's own list dies with it, so onDestroy copies it here, where a test can still read it
// after the scene is torn down.
std::vector<std::string> lastWords;  // what the last destroyed Dial had heard

// Keeps a log of the input and application callbacks it receives, in order of arrival, so a test
// can compare the whole sequence at once. The other fields give scripts an int, a float, a string
// and an object reference to set and expect.
class Dial : public Component {
public:
    int notch = 0;
    float level = 0;
    std::string word;
    Ref<GameObject> aim;
    std::vector<std::string> heard;

    void update() override {
        const Input& in = Engine::get().input();
        // The position is cut to a whole number to keep the entries short: a press at x = 3 is
        // logged as "down 3". Moves leave no entry of their own.
        if (in.buttonDown(0)) heard.push_back("down " + std::to_string(int(in.pointerPosition().x)));
        if (in.buttonUp(0)) heard.push_back("up " + std::to_string(int(in.pointerPosition().x)));
    }
    void onApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void onDestroy() override {
        // Logged before the copy, so that "destroy" is in lastWords too.
        heard.push_back("destroy");
        lastWords = heard;
    }
};

class ScriptTest : public EngineTest {
protected:
    ScriptTest() {
        // Dial has to be registered before the scene loads, because the scene's JSON names the
        // type and sets notch and level through these fields.
        Registry::global()
            .add<Dial>("Dial")
            .field("notch", &Dial::notch)
            .field("level", &Dial::level)
            .field("word", &Dial::word)
            .field("aim", &Dial::aim);
        // Tests rely on these values: notch 2 and level 0.5 are expected by scripts, Pin is a
        // child without a Dial, and "Big Lamp" has a space, so scripts must quote it.
        addScene("Room", R"({"objects": [{"name": "Knob", "components": [{"type": "Dial", "notch": 2, "level": 0.5}],
                                         "children": [{"name": "Pin"}]}, {"name": "Big Lamp"}]})");
        engine.loadSceneNow("Room");
    }

    // Returns the run's status: 0 when the script got through, 1 when an expectation failed. Each
    // call makes a new ScriptRun on the same engine, so the frame count and what the Dial heard
    // carry over between calls. A parse error fails the test but doesn't stop the run.
    int play(const std::string& text) {
        ParsedScript script = parseScriptText(text);
        EXPECT_FALSE(script.error) << *script.error;
        ScriptRun run(engine, platform);
        return run.play(script);
    }
    Dial& dial() { return *engine.scene().find("Knob")->getComponent<Dial>(); }
};

TEST(ScriptParsing, MalformedLinesAreRefusedWithTheirLineNumberAndReason) {
    // The argument count of "expect active" is checked while parsing, so the verb must be known
    // before the cases are parsed.
    registerPointerScriptVerbs();  // "expect active"
    struct Case {
        const char* text;
        const char* error;
    };
    // Each error is looked for as a part of the message, so only some cases spell out the line
    // number. The limits agree with each other: 86400 seconds at 50 frames a second are 4320000
    // frames. "nan" needs its own refusal, since it compares false with either limit.
    const std::vector<Case> cases = {
        {"wait 1\njump 3\n", "line 2: jump 3: unknown verb \"jump\""},
        {"wait soon", "line 1: wait soon: \"soon\" is not a number"},
        {"release 1", "\"release\" takes 0 argument(s)"},
        {"focus maybe", "expected on or off, not \"maybe\""},
        {"expect weather sunny", "nothing to expect called \"weather\""},
        {"expect field Knob notch 1", "expected Component.field"},
        {"expect pref Key", "expect pref KEY VALUE"},
        {"tap \"Main Camera", "a quote is not closed"},
        {"frames 3e9", "expected 0 to 4320000 frames, not \"3e9\""},
        {"frames 2.5", "expected a whole number of frames"},
        {"wait 5e7", "expected 0 to 86400 seconds, not \"5e7\""},
        {"wait -1", "expected 0 to 86400 seconds"},
        {"wait nan", "\"nan\" is not a number"},
        {"expect active PlayButton", "\"expect active\" takes 3 argument(s)"},
    };
    for (const Case& c : cases) {
        ParsedScript script = parseScriptText(c.text);
        ASSERT_TRUE(script.error) << c.text;
        EXPECT_NE(script.error->find(c.error), std::string::npos) << *script.error;
    }
    ParsedScript fine = parseScriptText("# a comment\n\nwait 0.5  # trailing\nexpect scene \"Main Menu\"\n");
    ASSERT_FALSE(fine.error);
    ASSERT_EQ(fine.lines.size(), 2u);
    EXPECT_EQ(fine.lines[1].number, 4);
    EXPECT_EQ(fine.lines[1].arg(1), "Main Menu");
}

TEST_F(ScriptTest, PointerAndApplicationVerbsReachComponentsInOrder) {
    // release takes no position, so the "up 7" below comes from the last move.
    EXPECT_EQ(play("press 3 0\nmove 7 0\nrelease\nfocus off\npause\nresume\nfocus on\n"), 0);
    EXPECT_EQ(dial().heard,
              (std::vector<std::string>{"down 3", "up 7", "blur", "pause", "resume", "focus"}));
    EXPECT_EQ(engine.clocks().frameCount, 7) << "each of these verbs takes one frame";
    EXPECT_EQ(play("wait 0.5\nframes 3\n"), 0);
    // wait turns seconds into frames at 50 a second, so 0.5 gives 25, on top of the 7 frames
    // already run.
    EXPECT_EQ(engine.clocks().frameCount, 7 + 25 + 3);
}

TEST_F(ScriptTest, FieldsAreSetAndExpectedThroughTheRegistry) {
    // Floats are compared with some tolerance: the scene's 0.5 passes as 0.505. An object
    // reference is set and compared by the object's name.
    EXPECT_EQ(play("expect field Knob Dial.notch 2\n"
                   "expect field Knob Dial.level 0.505\n"
                   "set field Knob Dial.word \"two words\"\n"
                   "expect field Knob Dial.word \"two words\"\n"
                   "set field Knob Dial.aim \"Big Lamp\"\n"
                   "expect field Knob Dial.aim \"Big Lamp\"\n"
                   "expect scene Room\n"),
              0);
    EXPECT_EQ(dial().aim->name(), "Big Lamp");
}

TEST_F(ScriptTest, AFailedExpectationStopsWithStatusOneAndSaysWhatWasFound) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(play("expect field Knob Dial.notch 2\nexpect field Knob Dial.notch 3\nwait 5\n"), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("script line 2: expect field Knob Dial.notch 3"), std::string::npos) << said;
    EXPECT_NE(said.find("found: 2"), std::string::npos) << said;
    // Expectations take no frame themselves, and the wait after the failed one would have run 250.
    EXPECT_EQ(engine.clocks().frameCount, 0) << "nothing after the failure runs";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(play("expect scene Elsewhere\n"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("found: Room"), std::string::npos);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(play("expect field Knob/Pin Dial.notch 2\n"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Knob/Pin has no Dial"), std::string::npos);
}

TEST_F(ScriptTest, QuitPausesThenTearsDown) {
    // Dials destroyed at the end of earlier tests have written here as well.
    lastWords.clear();
    EXPECT_EQ(play("quit\nwait 1\n"), 0);
    EXPECT_EQ(engine.clocks().frameCount, 0) << "nothing after quit runs";
    EXPECT_EQ(lastWords, (std::vector<std::string>{"pause", "destroy"}));
}

class ScriptPrefsTest : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("woolroad-script-" + std::to_string(::getpid()) + ".db");
    void TearDown() override {
        // SQLite can leave the -wal and -shm files beside the database. Removing a file that
        // doesn't exist is no error, so it doesn't matter which of them were made.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }
};

TEST_F(ScriptPrefsTest, ExpectPrefComparesByStoredTypeAndAbsentAsZero) {
    auto store = PreferencesStore::open(file);
    HeadlessPlatform platform;
    Engine engine(platform, store.get(), nullptr);
    // No frame runs between these writes and the script, so expectations must see values as soon
    // as they are set. ScrollPos is stored 0.004 off the 2342 expected below, within the tolerance
    // for floats.
    store->setInt("Level", 3);
    store->setFloat("ScrollPos", 2342.004f);
    store->setString("taskList0", "Red");
    ScriptRun run(engine, platform);
    EXPECT_EQ(run.play(parseScriptText("expect pref Level 3\nexpect pref ScrollPos 2342\n"
                                       "expect pref taskList0 Red\nexpect pref Missing 0\nexpect pref Gone \"\"\n")),
              0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(run.play(parseScriptText("expect pref Missing 1\n")), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("(absent)"), std::string::npos);
}

TEST_F(ScriptPrefsTest, KillEndsAtOnceAndLosesOnlyTheFrameUnderWay) {
    // kill ends the whole process with SIGKILL, so it runs in a child. The file name was made
    // before the fork, so both processes use the same one, and the child opens its own database
    // connection rather than inheriting one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = PreferencesStore::open(file);
        HeadlessPlatform platform;
        Engine engine(platform, store.get(), nullptr);
        store->setInt("Committed", 1);
        // The frame commits what was set before it. UnderWay is set after it, with no further
        // frame to commit it, and so is lost.
        engine.runFrame();
        store->setInt("UnderWay", 1);
        ScriptRun run(engine, platform);
        run.play(parseScriptText("kill\n"));
        _exit(3);  // never reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Opened only once the child is dead, so it shows what really reached the disk.
    auto store = PreferencesStore::open(file);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Committed"), 1);
    EXPECT_FALSE(store->typeOf("UnderWay"));
}

// Where a held finger was, frame by frame.
class Trail : public Component {
public:
    std::vector<Vec2> points;
    void update() override {
        // The frame of the press counts as held and the frame of the release doesn't, so a circle
        // leaves one point more than its steps.
        if (Engine::get().input().button(0)) points.push_back(Engine::get().input().pointerPosition());
    }
};

TEST_F(ScriptTest, CircleGoesRoundFromTheTopClockwiseForPositiveTurns) {
    struct Case {
        const char* line;
        std::vector<Vec2> points;
    };
    registerPointerScriptVerbs();
    // How far a point at 45 degrees on a circle of radius 10 lies from the centre along each axis,
    // about 7.07.
    const float d = 10.0f / std::sqrt(2.0f);
    // The last two numbers are turns and seconds. Half a turn in 0.08 s is 4 frames of 45 degrees,
    // giving 5 points with the press; -0.25 in 0.04 s is 2 such steps the other way, giving 3.
    for (const Case& c : {Case{"circle 20 30 10 0.5 0.08", {{20, 40}, {20 + d, 30 + d}, {30, 30}, {20 + d, 30 - d}, {20, 20}}},
                          Case{"circle 20 30 10 -0.25 0.04", {{20, 40}, {20 - d, 30 + d}, {10, 30}}}}) {
        SCOPED_TRACE(c.line);
        auto* trail = engine.scene().createObject("Trail")->addComponent<Trail>();
        EXPECT_EQ(play(c.line), 0);
        ASSERT_EQ(trail->points.size(), c.points.size()) << "a press, a step a frame, then the release";
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(trail->points[i].x, c.points[i].x, 0.01f) << i;
            EXPECT_NEAR(trail->points[i].y, c.points[i].y, 0.01f) << i;
        }
        // Each case has a Trail of its own, starting empty; the pointer must not be used after
        // this.
        engine.scene().destroy(&trail->gameObject());
    }
}

}  // namespace
}  // namespace engine::testing
