/*
 * Parses a line-based script and plays it against a running engine. Parsing splits each line into
 * words, finds its verb in the shared table and checks the arguments, so mistakes that need no
 * live scene show up before anything runs. Playing then runs the lines in order: verbs feed input
 * to the device or read and change the scene, and time passes through ScriptRun::advance, which
 * also watches for a quit or a planned kill. Both stages find verbs by name, so a verb must be
 * registered before the script is parsed. A failing verb leaves what it found in the run, and
 * play() prints it.
 */
#include "engine/script/scenario_script.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/registry.h"
#include "engine/prefs/preferences_store.h"

namespace engine {
namespace {

// How far apart two numbers may be and still match in an `expect`.
constexpr double kTolerance = 0.01;

// As a crash or the phone's task killer would: nothing more runs, nothing is committed.
[[noreturn]] void killNow() {
    // SIGKILL gives the process no chance to write out its buffers, so output printed so far would
    // be lost without these.
    std::fflush(stdout);
    std::fflush(stderr);
    std::raise(SIGKILL);
    std::abort();  // never reached: SIGKILL cannot be caught
}

// Appends the words of one line and returns a message if it cannot be split. The words found
// before the error stay in `words`.
std::optional<std::string> tokenize(const std::string& text, std::vector<ScriptWord>& words) {
    size_t i = 0;
    while (i < text.size()) {
        // The cast is needed because isspace is undefined for negative values, which bytes of
        // non-English text can be where char is signed.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (text[i] == '#') {
            // Starts a comment only where a word could begin: `a#b` is one word, and inside quotes
            // it is plain text.
            break;
        } else if (text[i] == '"') {
            // The next quote closes the word; there is no escape for a quote within it. A quoted
            // word may hold spaces or be empty, and is marked so that scriptValue keeps it as
            // text.
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos) return "a quote is not closed";
            words.push_back({text.substr(i + 1, close - i - 1), true});
            i = close + 1;
        } else {
            // Runs to the next space, so a quote in the middle of a word is an ordinary character.
            size_t end = i;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
            words.push_back({text.substr(i, end - i), false});
            i = end;
        }
    }
    return std::nullopt;
}

// Gives a value only if all of the text is a finite number, so "5s", "nan" and "" are refused.
// Verbs rely on their validator having called this, and unwrap the result untested.
std::optional<double> number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Checks every argument from `first` to the end, so it also suits verbs whose last argument may be
// left out.
std::optional<std::string> numbersFrom(const ScriptLine& line, size_t first) {
    for (size_t i = first; i < line.argCount(); ++i)
        if (!number(line.arg(i))) return "\"" + line.arg(i) + "\" is not a number";
    return std::nullopt;
}

auto allNumbers = [](const ScriptLine& line) { return numbersFrom(line, 0); };

// A count of something to play: a number from 0 up to `most`.
std::optional<std::string> stretch(const ScriptLine& line, double most, const char* unit) {
    const std::optional<double> n = number(line.arg(0));
    if (!n) return "\"" + line.arg(0) + "\" is not a number";
    // Both ends are allowed. The upper limit keeps one line from playing without end.
    if (*n < 0 || *n > most)
        return "expected 0 to " + std::to_string(static_cast<long>(most)) + " " + unit + ", not \"" + line.arg(0) + "\"";
    return std::nullopt;
}

// WIDTH HEIGHT in whole pixels, as a window could be.
std::optional<std::string> screenSize(const ScriptLine& line) {
    for (size_t i = 0; i < 2; ++i) {
        const std::optional<double> v = number(line.arg(i));
        // Whole numbers from 16 to 16384, ends included: "800" passes, "800.5" does not.
        if (!v || *v < 16 || *v > 16384 || *v != std::floor(*v)) return "\"" + line.arg(i) + "\" is not a size in pixels";
    }
    return std::nullopt;
}

// The choices are gathered as they fail to match, so the message can list them: expected on or
// off, not "maybe".
std::optional<std::string> oneOf(const std::string& word, std::initializer_list<const char*> choices) {
    std::string all;
    for (const char* c : choices) {
        if (word == c) return std::nullopt;
        all += (all.empty() ? "" : " or ") + std::string(c);
    }
    return "expected " + all + ", not \"" + word + "\"";
}

// The validator must have passed both arguments, as neither is tested here.
Vec3 pointAt(const ScriptLine& line, size_t first) {
    return {static_cast<float>(*number(line.arg(first))), static_cast<float>(*number(line.arg(first + 1)))};
}

// Sends the event, then runs the frame that sees it. The point is kept for `release`, which has no
// arguments and lifts the finger there.
StepOutcome pointer(ScriptRun& run, void (ScriptDevice::*action)(int, Vec2), Vec2 screen) {
    (run.device().*action)(Input::kPrimaryPointer, screen);
    run.setLastPointer(screen);
    return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop;
}

// The frame lets the game handle the event before the next line runs.
StepOutcome appEvent(ScriptRun& run, AppEvent event) {
    run.device().appEvent(event);
    return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop;
}

// "Component.field" on the named object: the component and its registered field.
struct FieldTarget {
    Component* component = nullptr;
    const FieldInfo* field = nullptr;
    std::string problem;
};

// On failure `component` is null and `problem` says which step went wrong; callers test
// `component`. The line must have passed fieldSyntax.
FieldTarget fieldTarget(ScriptRun& run, const ScriptLine& line) {
    GameObject* object = run.object(line.arg(1));
    if (!object) return {nullptr, nullptr, "no object \"" + line.arg(1) + "\""};
    const std::string& spec = line.arg(2);
    // Splits at the first dot: "Timer.left" gives type "Timer" and field "left".
    const size_t dot = spec.find('.');
    const std::string typeName = spec.substr(0, dot), fieldName = spec.substr(dot + 1);
    // The type and field are looked up before the object's own components, so a misspelt type gets
    // a different message from an object that lacks the component.
    const ComponentType* type = Registry::global().find(typeName);
    if (!type) return {nullptr, nullptr, "no component type \"" + typeName + "\""};
    const FieldInfo* field = type->field(fieldName);
    if (!field) return {nullptr, nullptr, typeName + " has no field \"" + fieldName + "\""};
    // The first component with exactly this type name is taken, so a second one of the same type
    // cannot be reached.
    for (const auto& c : object->components())
        if (c->typeName() == typeName) return {c.get(), field, ""};
    return {nullptr, nullptr, object->path() + " has no " + typeName};
}

// Serves both `set field` and `expect field`, whose first three arguments have the same layout.
// Whether the names exist is left until the line runs.
std::optional<std::string> fieldSyntax(const ScriptLine& line) {
    if (auto e = oneOf(line.arg(0), {"field"}); e) return e;
    if (line.arg(2).find('.') == std::string::npos) return "expected Component.field, not \"" + line.arg(2) + "\"";
    return std::nullopt;
}

// Resolves reference values of `set field` against the live scene.
class LiveContext : public FieldContext {
public:
    explicit LiveContext(ScriptRun& run) : run_(run) {}
    GameObject* resolve(std::string_view path) override { return run_.object(std::string(path)); }
    // Accepts every resource name, so this context never turns down a `set field` for naming art
    // that does not exist.
    bool checkResource(ResourceKind, std::string_view) override { return true; }

private:
    ScriptRun& run_;
};

StepOutcome expectPref(ScriptRun& run, const ScriptLine& line) {
    PreferencesStore& prefs = run.engine().prefs();
    const std::string& key = line.arg(1);
    const Json expected = scriptValue(line.words[3]);
    Json found;
    // The stored type picks the getter. An absent key is read as a string if a string is expected
    // and as a float otherwise, so the line compares against whatever the store gives for a
    // missing key.
    switch (prefs.typeOf(key).value_or(expected.is_string() ? PrefType::String : PrefType::Float)) {
        case PrefType::Int: found = prefs.getInt(key); break;
        case PrefType::Float: found = prefs.getFloat(key); break;
        case PrefType::String: found = prefs.getString(key); break;
    }
    if (scriptValuesMatch(found, expected)) return StepOutcome::Continue;
    // Marks an absent key, so that a default is not mistaken for a stored value.
    return run.fail(prefs.typeOf(key) ? found.dump() : found.dump() + " (absent)");
}

StepOutcome expectField(ScriptRun& run, const ScriptLine& line) {
    FieldTarget target = fieldTarget(run, line);
    if (!target.component) return run.fail(target.problem);
    // The live value is turned into Json, so it compares in the same form as the script's value.
    const Json found = target.field->write(*target.component);
    return scriptValuesMatch(found, scriptValue(line.words[4])) ? StepOutcome::Continue : run.fail(found.dump());
}

StepOutcome setField(ScriptRun& run, const ScriptLine& line) {
    FieldTarget target = fieldTarget(run, line);
    if (!target.component) return run.fail(target.problem);
    LiveContext context(run);
    // The value's form matters: an unquoted 3 arrives as a number, a quoted "3" as text. No frame
    // runs here, so several fields can be set before the game next moves.
    if (auto error = target.field->read(*target.component, scriptValue(line.words[4]), context))
        return run.fail(*error);
    return StepOutcome::Continue;
}

// Each entry holds a name, the least and most arguments after it, a validator or null, and the
// action. Validators run at parse time, with no engine at hand, so they can judge only the words
// themselves.
std::vector<ScriptVerb> engineVerbs() {
    using L = const ScriptLine&;
    return {
        {"wait", 1, 1, [](L line) { return stretch(line, kLongestPlaySeconds, "seconds"); },
         [](ScriptRun& run, L line) {
             // `wait 0` runs no frame at all, unlike the input verbs, which run at least one.
             return run.advance(framesFor(static_cast<float>(*number(line.arg(0))))) ? StepOutcome::Continue
                                                                                      : StepOutcome::Stop;
         }},
        {"frames", 1, 1,
         [](L line) -> std::optional<std::string> {
             if (auto e = stretch(line, static_cast<double>(kLongestPlayFrames), "frames")) return e;
             // Needed because the cast below would quietly drop a fraction: 2.5 would play 2
             // frames.
             if (*number(line.arg(0)) != std::trunc(*number(line.arg(0)))) return "expected a whole number of frames";
             return std::nullopt;
         },
         [](ScriptRun& run, L line) {
             return run.advance(static_cast<int>(*number(line.arg(0)))) ? StepOutcome::Continue : StepOutcome::Stop;
         }},
        {"press", 2, 2, allNumbers,
         [](ScriptRun& run, L line) { return pointer(run, &ScriptDevice::pointerDown, run.toScreen(pointAt(line, 0))); }},
        {"move", 2, 2, allNumbers,
         [](ScriptRun& run, L line) { return pointer(run, &ScriptDevice::pointerMove, run.toScreen(pointAt(line, 0))); }},
        {"release", 0, 0, nullptr,
         [](ScriptRun& run, L) { return pointer(run, &ScriptDevice::pointerUp, run.lastPointer()); }},
        {"pause", 0, 0, nullptr, [](ScriptRun& run, L) { return appEvent(run, AppEvent::Pause); }},
        {"resume", 0, 0, nullptr, [](ScriptRun& run, L) { return appEvent(run, AppEvent::Resume); }},
        {"focus", 1, 1, [](L line) { return oneOf(line.arg(0), {"on", "off"}); },
         [](ScriptRun& run, L line) {
             return appEvent(run, line.arg(0) == "on" ? AppEvent::FocusGained : AppEvent::FocusLost);
         }},
        {"key", 1, 1, [](L line) { return oneOf(line.arg(0), {"back", "space"}); },
         [](ScriptRun& run, L line) {
             // A tap of the key: down in one frame, up in the next.
             const Key k = line.arg(0) == "back" ? Key::Back : Key::Space;
             run.device().key(k, true);
             if (!run.advance(1)) return StepOutcome::Stop;
             run.device().key(k, false);
             return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop;
         }},
        {"wheel", 1, 2, allNumbers,
         [](ScriptRun& run, L line) {
             // The vertical turn comes first and the sideways one is optional, the reverse of the
             // vector's order: `wheel 3 1` sends {1, 3}.
             const float y = static_cast<float>(*number(line.arg(0)));
             const float x = line.argCount() == 2 ? static_cast<float>(*number(line.arg(1))) : 0.0f;
             run.device().turnWheel({x, y});
             return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop;
         }},
        {"resize", 2, 2, screenSize,
         [](ScriptRun& run, L line) {
             run.device().resizeScreen({static_cast<float>(*number(line.arg(0))), static_cast<float>(*number(line.arg(1)))});
             return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop;
         }},
        {"quit", 0, 0, nullptr,
         [](ScriptRun& run, L) {
             // Stop ends the script as a success, so lines after `quit` are not run.
             run.engine().shutdown();
             return StepOutcome::Stop;
         }},
        {"kill", 0, 1,
         [](L line) -> std::optional<std::string> {
             if (line.argCount() == 0) return std::nullopt;
             if (auto e = stretch(line, static_cast<double>(kLongestPlayFrames), "frames")) return e;
             return std::nullopt;
         },
         [](ScriptRun& run, L line) -> StepOutcome {
             // With no argument the process dies on this line. With one, the kill is only planned:
             // the script goes on, and a later advance carries it out.
             if (line.argCount() == 0) killNow();
             run.killAfter(static_cast<long>(*number(line.arg(0))));
             return StepOutcome::Continue;
         }},
        {"expect", 2, 4,
         [](L line) -> std::optional<std::string> {
             // The table's limits of 2 to 4 arguments span every kind of `expect`, so the exact
             // count for each kind is checked here.
             const std::string& what = line.arg(0);
             if (what == "scene") return line.argCount() == 2 ? std::nullopt : std::optional<std::string>("expect scene NAME");
             if (what == "pref") return line.argCount() == 3 ? std::nullopt : std::optional<std::string>("expect pref KEY VALUE");
             if (what == "field") return line.argCount() == 4 ? fieldSyntax(line) : "expect field OBJECT Component.field VALUE";
             // Kinds added from elsewhere are registered under a two-word name: `expect active
             // Door true` finds "expect active". They get the whole line, so their counts include
             // the kind's own word.
             const ScriptVerb* more = ScriptVerbs::global().find("expect " + what);
             if (!more) return "nothing to expect called \"" + what + "\"";
             // The counts first: a validator may read any argument its verb takes.
             if (line.argCount() < more->minArgs || line.argCount() > more->maxArgs)
                 return "\"expect " + what + "\" takes " + std::to_string(more->minArgs) + " argument(s), with \"" +
                        what + "\"";
             return more->validate ? more->validate(line) : std::nullopt;
         },
         [](ScriptRun& run, L line) {
             const std::string& what = line.arg(0);
             if (what == "scene")
                 return run.engine().activeSceneName() == line.arg(1) ? StepOutcome::Continue
                                                                      : run.fail(run.engine().activeSceneName());
             if (what == "pref") return expectPref(run, line);
             if (what == "field") return expectField(run, line);
             // The validator found this verb when the line was parsed, and the table has no way to
             // remove one, so the result is not tested for null.
             return ScriptVerbs::global().find("expect " + what)->run(run, line);
         }},
        {"set", 4, 4, fieldSyntax, setField},
    };
}

}  // namespace

ScriptVerbs& ScriptVerbs::global() {
    // Built on first use, with the engine's verbs already in it, so verbs added later can replace
    // them. The verbs' actions may call global(), but engineVerbs() itself must not, as that would
    // re-enter this initialisation.
    static ScriptVerbs verbs;
    return verbs;
}

ScriptVerbs::ScriptVerbs() : verbs_(engineVerbs()) {}

// A verb of the same name is replaced where it stands, so names stay unique and the last one added
// wins.
void ScriptVerbs::add(ScriptVerb verb) {
    for (auto& v : verbs_)
        if (v.name == verb.name) return void(v = std::move(verb));
    verbs_.push_back(std::move(verb));
}

// The pointer leads into the table, so do not keep it across an add().
const ScriptVerb* ScriptVerbs::find(std::string_view name) const {
    for (const auto& v : verbs_)
        if (v.name == name) return &v;
    return nullptr;
}

ParsedScript parseScript(std::istream& in) {
    ParsedScript script;
    std::string text;
    // Blank and comment lines are counted too, so the number in a message matches the script's own
    // lines.
    for (int number = 1; std::getline(in, text); ++number) {
        ScriptLine line{number, text, {}};
        auto error = tokenize(text, line.words);
        if (!error && line.words.empty()) continue;
        // Each check runs only if those before it passed. This order is needed: the first word
        // exists only if the line was split, and a validator reads arguments without testing that
        // they are there.
        const ScriptVerb* verb = error ? nullptr : ScriptVerbs::global().find(line.words[0].text);
        if (!error && !verb) error = "unknown verb \"" + line.words[0].text + "\"";
        if (!error && (line.argCount() < verb->minArgs || line.argCount() > verb->maxArgs))
            error = verb->minArgs == verb->maxArgs
                        ? "\"" + verb->name + "\" takes " + std::to_string(verb->minArgs) + " argument(s)"
                        : "\"" + verb->name + "\" takes " + std::to_string(verb->minArgs) + " to " +
                              std::to_string(verb->maxArgs) + " arguments";
        if (!error && verb->validate) error = verb->validate(line);
        if (error) {
            // Parsing ends at the first bad line. The good lines before it stay in the result, so
            // callers must look at `error` before playing.
            script.error = "line " + std::to_string(number) + ": " + text + ": " + *error;
            return script;
        }
        script.lines.push_back(std::move(line));
    }
    return script;
}

ParsedScript parseScriptText(std::string_view text) {
    std::istringstream in{std::string(text)};
    return parseScript(in);
}

int ScriptRun::play(const ParsedScript& script) {
    for (const ScriptLine& line : script.lines) {
        // Cleared for each line, so a failure never shows text left by an earlier one.
        failure_.clear();
        // Works only for lines that came through parseScript, which made sure that the verb
        // exists.
        const StepOutcome outcome = ScriptVerbs::global().find(line.words[0].text)->run(*this, line);
        if (outcome == StepOutcome::Fail) {
            std::fprintf(stderr, "script line %d: %s\n  found: %s\n", line.number, line.text.c_str(), failure_.c_str());
            return 1;
        }
        // Stop means that the game is quitting, not that something went wrong, so it returns 0
        // even with lines left.
        if (outcome == StepOutcome::Stop) return 0;
    }
    return 0;
}

// Returns false once a quit has been asked for. It is tested before every frame and again after
// the last, so a quit raised by the final frame is noticed too.
bool ScriptRun::advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (engine_.quitRequested()) return false;
        // Tested before a frame runs: `kill 3` given at frame count 10 strikes when an advance is
        // about to run a frame with the count at 13 or more. If the script ends first, it never
        // strikes.
        if (killAtFrame_ && Engine::frameCount() >= *killAtFrame_) killNow();
        engine_.runFrame();
    }
    return !engine_.quitRequested();
}

// Counted from now, not from the start of the script. A second call replaces the first.
void ScriptRun::killAfter(long frames) { killAtFrame_ = Engine::frameCount() + frames; }

Vec2 ScriptRun::toScreen(Vec3 world) const {
    // With no mapping, or when it gives no screen point, the world x and y are used as screen
    // pixels unchanged.
    if (const auto* mapping = engine_.system<PointerMapping>())
        if (auto screen = mapping->worldToScreen(world)) return *screen;
    return world.xy();
}

GameObject* ScriptRun::object(const std::string& path) const { return engine_.scene().findPath(path); }

// Returns the outcome as well as keeping the text, so a verb can end with `return run.fail(...)`.
StepOutcome ScriptRun::fail(std::string found) {
    failure_ = std::move(found);
    return StepOutcome::Fail;
}

int framesFor(float seconds) {
    // Limited before rounding, so the result stays within what the longest play allows, and
    // negative times become 0.
    const double clamped = std::clamp(static_cast<double>(seconds), 0.0, kLongestPlaySeconds);  // NaN is refused earlier
    // Rounds to the nearest whole step: if a step were 0.02 seconds, 0.05 would lie between 2 and
    // 3 frames and 0.5 would give 25.
    return static_cast<int>(std::lround(clamped / Time::kFixedDeltaTime));
}

// An unquoted word is read as Json if it can be: 3 is a number, true a boolean, [1,2] an array.
// Anything else, such as Door, becomes text. An array must be written without spaces, or it splits
// into several words.
Json scriptValue(const ScriptWord& word) {
    if (word.quoted) return word.text;
    // The last argument turns exceptions off, so a plain word gives a discarded value instead of a
    // throw.
    Json parsed = Json::parse(word.text, nullptr, false);
    return parsed.is_discarded() ? Json(word.text) : parsed;
}

bool scriptValuesMatch(const Json& found, const Json& expected) {
    // Numbers come first, so that 1 and 1.0 match whatever their kind. The small extra lets a gap
    // of just 0.01 pass: 1.01 - 1 comes out slightly above 0.01 in floating point.
    if (found.is_number() && expected.is_number())
        return std::fabs(found.get<double>() - expected.get<double>()) <= kTolerance + 1e-9;
    if (found.is_array() && expected.is_array()) {
        // Arrays must have the same length, and their elements go through this same function, so
        // the tolerance holds inside them: [1.005,2] matches [1,2].
        if (found.size() != expected.size()) return false;
        for (size_t i = 0; i < found.size(); ++i)
            if (!scriptValuesMatch(found[i], expected[i])) return false;
        return true;
    }
    if (found.is_string() && expected.is_string()) {
        const std::string f = found.get<std::string>(), e = expected.get<std::string>();
        if (f == e) return true;
        // An object reference is written as its path; its name alone matches too.
        const size_t slash = f.rfind('/');
        // Only the last part counts: "Store/Shelf/Door" matches "Door" but not "Shelf/Door". The
        // order matters too, as an expected full path does not match a bare name that was found.
        return slash != std::string::npos && f.substr(slash + 1) == e;
    }
    // An empty value is expected by writing the word none; any other word fails against it.
    if (found.is_null() && expected.is_string()) return expected.get<std::string>() == "none";
    // Everything left, such as booleans or two different kinds, must be equal exactly.
    return found == expected;
}

}  // namespace engine
