#pragma once
// Scenario scripts: line-based plays of the real scenes, for tests, the demo and bug reports.
//
//   wait 2.5 | frames 3 | press x y | move x y | release | pause | resume | focus on|off
//   key back|space | wheel NOTCHES [NOTCHES_X] | resize WIDTH HEIGHT
//   quit | kill [FRAMES] | expect scene NAME | expect pref KEY VALUE
//   expect field OBJECT Component.field VALUE | set field OBJECT Component.field VALUE
// (`kill` ends the process at once, as a crash would; `kill N` arms that for N frames later while
// the script goes on, so a kill can land in the middle of any step.)
//
// Names with spaces are quoted; in an object path ("YarnPanel/0/1") a number is a child index.
// '#' starts a comment. Other engine layers add verbs of their own (taps, drags, microphone).
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/io/field_traits.h"

namespace engine {

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<ScriptWord> words;  // words[0] is the verb

    const std::string& arg(size_t i) const { return words.at(i + 1).text; }
    size_t argCount() const { return words.size() - 1; }
};

// How a script touches the machine: injected input and application events.
class ScriptDevice {
public:
    virtual ~ScriptDevice() = default;
    virtual void pointerDown(int id, Vec2 screen) = 0;
    virtual void pointerMove(int id, Vec2 screen) = 0;
    virtual void pointerUp(int id, Vec2 screen) = 0;
    virtual void appEvent(AppEvent event) = 0;
    virtual void key(Key k, bool held) = 0;
    virtual void turnWheel(Vec2 notches) = 0;
    // The screen takes the new size in the next frame, which hears of it (AppEvent::ScreenResized).
    virtual void resizeScreen(Vec2 screen) = 0;
};

// Maps world points to screen pixels for pointer verbs; the renderer provides one once a main
// camera exists (until then world units are used as they are).
class PointerMapping : public EngineSystem {
public:
    virtual std::optional<Vec2> worldToScreen(Vec3 world) const = 0;
};

enum class StepOutcome { Continue, Stop, Fail };

class ScriptRun;

struct ScriptVerb {
    std::string name;
    size_t minArgs = 0;
    size_t maxArgs = 0;
    // Checks the arguments before anything runs; the reason when they are wrong.
    std::function<std::optional<std::string>(const ScriptLine&)> validate;
    std::function<StepOutcome(ScriptRun&, const ScriptLine&)> run;
};

// The verbs a script may use; the engine's own are there from the start.
class ScriptVerbs {
public:
    static ScriptVerbs& global();
    void add(ScriptVerb verb);
    const ScriptVerb* find(std::string_view name) const;

private:
    ScriptVerbs();
    std::vector<ScriptVerb> verbs_;
};

struct ParsedScript {
    std::vector<ScriptLine> lines;
    std::optional<std::string> error;  // "line N: <text>: why"
};

ParsedScript parseScript(std::istream& in);
ParsedScript parseScriptText(std::string_view text);

// A script being played: the verbs' view of the engine.
class ScriptRun {
public:
    ScriptRun(Engine& engine, ScriptDevice& device) : engine_(engine), device_(device) {}

    // Plays every line; 0 when all ran, 1 at the first failed expectation (after saying why).
    int play(const ParsedScript& script);

    Engine& engine() { return engine_; }
    ScriptDevice& device() { return device_; }
    // Runs frames unless the game has quit; false once it has.
    bool advance(int frames);
    // Ends the process, as `kill` does, once `frames` more frames have run.
    void killAfter(long frames);
    Vec2 toScreen(Vec3 world) const;
    // The object a script names, active or not.
    GameObject* object(const std::string& path) const;
    // Records why the current line failed.
    StepOutcome fail(std::string found);
    Vec2 lastPointer() const { return lastPointer_; }
    void setLastPointer(Vec2 screen) { lastPointer_ = screen; }

private:
    Engine& engine_;
    ScriptDevice& device_;
    Vec2 lastPointer_;
    std::string failure_;
    std::optional<long> killAtFrame_;
};

// The longest stretch a script or the command line may ask to play: a day of game time.
constexpr double kLongestPlaySeconds = 86400.0;
constexpr long kLongestPlayFrames = 4'320'000;  // the same day at 50 frames a second

// Seconds of game time as whole frames of the fixed clock (0 up to kLongestPlaySeconds).
int framesFor(float seconds);
// A script value as data: JSON where it reads as JSON, otherwise (or when quoted) a string.
Json scriptValue(const ScriptWord& word);
// Whether a found value matches an expected one: numbers within 0.01, lists item by item,
// objects by name or path.
bool scriptValuesMatch(const Json& found, const Json& expected);

}  // namespace engine
