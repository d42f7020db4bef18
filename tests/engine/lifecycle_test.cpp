// The component lifecycle and the frame order, as game code relies on them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Shared by all recorders, so a single list shows the order of hooks across objects as well as
// within one.
std::vector<std::string> journal;

// Writes every hook it receives into the journal, prefixed with its object's name.
class Recorder : public Component {
public:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { if (logUpdates) note("update"); }
    // Counted but never written to the journal, so the expected hook lists need not mention fixed
    // steps.
    void fixedUpdate() override { ++fixedSteps; }
    void lateUpdate() override { if (logUpdates) note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

    // Off in tests that care only about the other hooks; otherwise every frame would add an update
    // and a lateUpdate entry to the expected list.
    bool logUpdates = true;
    int fixedSteps = 0;

private:
    void note(const char* hook) { journal.push_back(gameObject().name() + "." + hook); }
};

class LifecycleTest : public EngineTest {
protected:
    // Entries left by an earlier test would break the exact comparisons, so the journal starts
    // empty. Registering the type and its field lets scene JSON create recorders by name and
    // switch off logUpdates.
    LifecycleTest() {
        journal.clear();
        Registry::global().add<Recorder>("Recorder").field("logUpdates", &Recorder::logUpdates);
    }
    Recorder* recorded(const std::string& name) {
        GameObject* o = engine.scene().createObject(name);
        return o->addComponent<Recorder>();
    }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    recorded("A");
    // On an active object awake and onEnable run inside addComponent, before any frame. start
    // waits for the first frame, comes ahead of that frame's update, and does not repeat in the
    // second.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable"}));
    engine.runFrame();
    engine.runFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable", "A.start", "A.update", "A.lateUpdate",
                                                 "A.update", "A.lateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = engine.scene().createObject("P");
    // Deactivating the parent first makes the child inactive from its creation, so its recorder
    // gets no hook at all, not even awake, until the parent is activated.
    parent->setActive(false);
    GameObject* child = engine.scene().createObject("C", parent);
    child->addComponent<Recorder>()->logUpdates = false;
    engine.runFrame();
    EXPECT_TRUE(journal.empty());
    parent->setActive(true);
    engine.runFrame();
    parent->setActive(false);
    // Activation brings awake and onEnable, and the following frame brings start. Deactivating
    // again gives onDisable alone; onDestroy is kept for real destruction.
    EXPECT_EQ(journal, (std::vector<std::string>{"C.awake", "C.onEnable", "C.start", "C.onDisable"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndKillsRefs) {
    Recorder* r = recorded("A");
    r->logUpdates = false;
    Ref<GameObject> ref(&r->gameObject());
    Ref<Recorder> componentRef(r);
    // Only marks the object. Lookups skip it at once, but references stay valid until the frame
    // ends, so code already holding it can finish its work.
    engine.scene().destroy(&r->gameObject());
    EXPECT_TRUE(ref) << "the object lives until the frame ends";
    EXPECT_EQ(engine.scene().find("A"), nullptr) << "but nothing finds it any more";
    engine.runFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    // There is no start, because the object was marked before its first frame. onDisable comes
    // before onDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable", "A.onDisable", "A.onDestroy"}));
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheFrameEndAndPersistentObjectsSurvive) {
    addScene("One", R"({"objects": [{"name": "Stay", "components": [{"type": "Recorder", "logUpdates": false}]},
                                      {"name": "Go", "components": [{"type": "Recorder", "logUpdates": false}]}]})");
    addScene("Two", R"({"objects": [{"name": "New", "components": [{"type": "Recorder", "logUpdates": false}]}]})");
    ASSERT_TRUE(engine.loadSceneNow("One"));
    engine.scene().dontDestroyOnLoad(engine.scene().find("Stay"));
    Ref<GameObject> gone(engine.scene().find("Go"));
    // Lets the start hooks of the first scene run before the journal is cleared, so that only the
    // effects of the second load are recorded.
    engine.runFrame();
    journal.clear();

    LogCapture log;
    ASSERT_TRUE(engine.loadScene("Two"));
    EXPECT_EQ(engine.activeSceneName(), "One") << "the load waits for the end of the frame";
    engine.runFrame();
    EXPECT_EQ(engine.activeSceneName(), "Two");
    EXPECT_FALSE(gone);
    ASSERT_NE(engine.scene().find("Stay"), nullptr);
    EXPECT_TRUE(log.contains("scene loaded: Two"));
    // The old scene is torn down completely before the new one wakes. Stay has no entry because
    // surviving a load triggers none of its hooks.
    EXPECT_EQ(journal, (std::vector<std::string>{"Go.onDisable", "Go.onDestroy", "New.awake", "New.onEnable"}));
    engine.runFrame();
    EXPECT_EQ(journal.back(), "New.start");
    // Exactly one 0.02 s frame has run since the load, counting from zero, so the exact comparison
    // holds.
    EXPECT_EQ(engine.clocks().sceneTime, 0.02) << "scene time restarts with the load";
}

TEST_F(LifecycleTest, UnknownSceneKeepsTheCurrentOneWithAnError) {
    addScene("One", R"({"objects": []})");
    engine.loadSceneNow("One");
    LogCapture log;
    EXPECT_FALSE(engine.loadScene("Nowhere"));
    // Scenes can also be loaded by their index in the scene list. The list holds one scene, so 7
    // is out of range, and each of the two refused calls logs one error.
    EXPECT_FALSE(engine.loadScene(7));
    engine.runFrame();
    EXPECT_EQ(engine.activeSceneName(), "One");
    EXPECT_EQ(log.count(LogLevel::Error), 2);
}

TEST_F(LifecycleTest, PauseReachesLiveComponents) {
    recorded("A")->logUpdates = false;
    platform.appEvent(AppEvent::Pause);
    platform.appEvent(AppEvent::Pause);  // a second pause while paused says nothing new
    platform.appEvent(AppEvent::Resume);
    engine.runFrame();
    // Application events are delivered before start hooks in the same frame, so a component can be
    // told of a pause after onEnable but before it has started.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable", "A.pause", "A.resume", "A.start"}));
}

TEST_F(LifecycleTest, FindPrefersActiveObjectsAndSurvivesRenames) {
    GameObject* hidden = engine.scene().createObject("Twin");
    hidden->setActive(false);
    GameObject* shown = engine.scene().createObject("Twin");
    EXPECT_EQ(engine.scene().find("Twin"), shown);
    shown->setName("Other");
    // The rename has to take effect in lookups straight away: the active object no longer answers
    // to its old name, which leaves the inactive one as the only match.
    EXPECT_EQ(engine.scene().find("Twin"), hidden) << "an inactive object is still found when it is the only one";
    EXPECT_EQ(engine.scene().find("Other"), shown);
    GameObject* child = engine.scene().createObject("Leaf", shown);
    // A path segment can be a child's name or its index under the parent. An index past the last
    // child finds nothing.
    EXPECT_EQ(engine.scene().findPath("Other/0"), child);
    EXPECT_EQ(engine.scene().findPath("Other/Leaf"), child);
    EXPECT_EQ(engine.scene().findPath("Other/1"), nullptr);
}

// Uneven frame times: the fixed step count follows the accumulated time, at most 8 per frame.
class FrameTimes : public Platform {
public:
    std::vector<double> frames;
    size_t next = 0;
    void pollEvents(Input&, std::vector<AppEvent>&) override {}
    // at() throws if the engine asks for more frames than the case lists, so a test cannot run on
    // with made-up times.
    double beginFrame() override { return frames.at(next++); }
    void setTargetFrameRate(int) override {}
    Vec2 screenSize() const override { return {100, 100}; }
    float dpi() const override { return 96; }
    bool isHeadless() const override { return true; }
};

TEST(FixedSteps, FollowAccumulatedTimeAndDropLongStalls) {
    registerEngineComponents(Registry::global());
    struct Case {
        std::vector<double> frames;
        std::vector<int> stepsAfterEachFrame;
    };
    // Expected counts are running totals with a 0.02 s step. In the third case 0.05 gives 2 steps
    // and keeps 0.01, the next 0.01 completes a third, and 0.03 gives a fourth with 0.01 left. In
    // the last, 1.0 s is worth 50 steps, of which 42 are dropped, so the next frame adds just one.
    const std::vector<Case> cases = {
        {{0.02, 0.02, 0.02}, {1, 2, 3}},
        {{0.01, 0.01, 0.01, 0.01}, {0, 1, 1, 2}},
        {{0.05, 0.01, 0.03}, {2, 3, 4}},
        {{1.0, 0.02}, {8, 9}},  // a one-second stall catches up 8 steps and drops the rest
    };
    for (const Case& c : cases) {
        // A new platform and engine for each case, so that time left over from one does not count
        // towards the next.
        FrameTimes platform;
        platform.frames = c.frames;
        Engine engine(platform, nullptr, nullptr);
        auto* r = engine.scene().createObject("A")->addComponent<Recorder>();
        r->logUpdates = false;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            engine.runFrame();
            EXPECT_EQ(r->fixedSteps, c.stepsAfterEachFrame[i]) << "frame " << i << " of case starting " << c.frames[0];
        }
    }
}

// The loop tells the platform when the screen has stood still for a while with nobody touching it.
class StillnessWatcher : public Platform {
public:
    bool still = false;
    std::function<void(Input&)> nextInput;  // fed in the next frame, once
    void pollEvents(Input& input, std::vector<AppEvent>&) override {
        // The function is taken out of the member before it is called, so it runs once and later
        // frames deliver no new input.
        if (nextInput) std::exchange(nextInput, nullptr)(input);
    }
    double beginFrame() override { return Time::kFixedDeltaTime; }
    void setTargetFrameRate(int) override {}
    // Keeps the latest value the loop reported, which the test reads after each frame.
    void setScreenStill(bool screenStill) override { still = screenStill; }
    Vec2 screenSize() const override { return {100, 100}; }
    float dpi() const override { return 96; }
    bool isHeadless() const override { return false; }
};

class ScreenPainter : public EngineSystem {
public:
    bool paints = false;
    bool changedScreen() const override { return paints; }
};

TEST(Stillness, TheScreenRestsAfterFramesThatChangedNothingWithNobodyTouchingIt) {
    StillnessWatcher platform;
    Engine engine(platform, nullptr, nullptr);
    ScreenPainter painter;
    engine.addSystem(painter);
    // Counts the frames up to and including the one that reports stillness. It gives up after
    // three times the resting count and returns -1, which is how the test shows that the screen
    // never rests.
    auto framesUntilStill = [&] {
        for (int n = 1; n <= 3 * Engine::kStillFramesBeforeResting; ++n) {
            engine.runFrame();
            if (platform.still) return n;
        }
        return -1;
    };
    EXPECT_EQ(framesUntilStill(), Engine::kStillFramesBeforeResting);

    painter.paints = true;
    engine.runFrame();
    EXPECT_FALSE(platform.still) << "a frame that drew something";
    painter.paints = false;
    // The full count again, so a frame that drew something restarts the counting instead of
    // pausing it.
    EXPECT_EQ(framesUntilStill(), Engine::kStillFramesBeforeResting);

    platform.nextInput = [](Input& input) { input.pointerDown(Input::kPrimaryPointer, {10, 10}); };
    // The screen was at rest just before this. The touch has to clear that in its very first
    // frame, or the helper would return 1 instead of -1.
    EXPECT_EQ(framesUntilStill(), -1) << "a finger held down, even one that does not move";
    platform.nextInput = [](Input& input) { input.pointerUp(Input::kPrimaryPointer, {10, 10}); };
    // The frame that delivers the release still counts as touched, which accounts for the extra
    // one.
    EXPECT_EQ(framesUntilStill(), Engine::kStillFramesBeforeResting + 1) << "counted from the frame after it let go";
}

// Sequences resume after their wait, never in the frame they began waiting, and end with their owner.
class Waiter : public Component {
public:
    std::vector<std::string> events;
    // what is taken by value because the coroutine goes on after the call has returned, when a
    // reference to the caller's temporary string would dangle.
    Sequence waitThenNote(float seconds, std::string what) {
        co_await waitSeconds(seconds);
        events.push_back(what + "@" + std::to_string(Time::frameCount()));
        co_await nextFrame();
        events.push_back(what + "+1@" + std::to_string(Time::frameCount()));
    }
};

TEST_F(EngineTest, SequencesWaitInGameTimeAndEndWithTheirOwner) {
    auto* w = engine.scene().createObject("W")->addComponent<Waiter>();
    w->startSequence(w->waitThenNote(0.1f, "short"));
    w->startSequence(w->waitThenNote(0.0f, "zero"));
    engine.runFrames(6);
    // 0.1 s is five frames, so "short" resumes in frame 5 and again one frame later. A wait of
    // zero still gives way: "zero" was started before frame 1 and resumes in it, not inside
    // startSequence.
    EXPECT_EQ(w->events, (std::vector<std::string>{"zero@1", "zero+1@2", "short@5", "short+1@6"}));

    auto* doomed = engine.scene().createObject("D")->addComponent<Waiter>();
    // Two seconds are 100 frames. The owner is destroyed after 10, so the wait is still pending
    // when it goes.
    doomed->startSequence(doomed->waitThenNote(2.0f, "late"));
    engine.runFrames(10);
    engine.scene().destroy(&doomed->gameObject());
    engine.runFrames(100);  // the sequence would have resumed here; its owner is gone

    w->startSequence(w->waitThenNote(0.04f, "stopped"));
    // Stopped before a single frame has run, so the two-frame wait never finishes and the list
    // keeps its four entries.
    w->stopAllSequences();
    engine.runFrames(5);
    EXPECT_EQ(w->events.size(), 4u);
}

TEST(RandomRanges, StayInsideTheirBoundsAndRepeatForASeed) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const int n = random.range(0, 3);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 3) << "integer ranges exclude their upper end";
        // Float ranges may return their upper end, unlike integer ones. A range this narrow holds
        // few representable values, so rounding at the ends gets exercised.
        const float f = random.range(1.0f, 1.0001f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 1.0001f);
    }
    EXPECT_EQ(Random(1).range(5, 5), 5) << "an empty integer range gives its low end";
    // Two separate generators with the same seed are compared on their first draw, so the result
    // must depend on nothing but the seed and the range.
    EXPECT_EQ(Random(3).range(0, 100), Random(3).range(0, 100)) << "a seed repeats its draws";
}

}  // namespace
}  // namespace engine::testing
