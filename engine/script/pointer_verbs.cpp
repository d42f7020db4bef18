/*
 * Plays finger gestures against the running scene and adds them, with the `expect active` check,
 * to the shared verb table. A gesture turns its arguments into screen points, by object name or by
 * world x y, sends pointer events to the script's device, and runs a frame so the game can react
 * before the next event. Numbers are checked by each verb's validator while the script is parsed,
 * which is why the bodies unwrap number() without testing it. When a frame reports that the game
 * is quitting, the gesture ends there with Stop.
 */
#include "engine/script/pointer_verbs.h"

#include <charconv>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/script/scenario_script.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr int kSecondFinger = 1;
constexpr float kPinchHalfSpan = 200.0f;  // pixels from the screen's centre to each finger
constexpr float kFullTurn = 6.2831853f;
// The angle of a circle's top point, where `circle` starts.
constexpr float kQuarterTurn = kFullTurn / 4.0f;

// The whole text must be one finite number: "12px" leaves `end` short of the text's end, and "inf"
// parses but is not finite. Empty text needs its own test, since there `end` already equals the
// end.
std::optional<double> number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Follows the validators' convention: a message for the first bad argument, nothing when all are
// good. Arguments past the line's end are passed over, as the verb's argument counts deal with
// those.
std::optional<std::string> numbers(const ScriptLine& line, size_t first, size_t count) {
    for (size_t i = first; i < first + count && i < line.argCount(); ++i)
        if (!number(line.arg(i))) return "\"" + line.arg(i) + "\" is not a number";
    return std::nullopt;
}

// Where a finger touches an object, in world units.
Vec3 touchPoint(GameObject& object) {
    // The order matters for an object that has both: its rectangle wins over its sprite.
    if (auto* rect = object.getComponent<RectTransform>()) return rect->worldCenter();
    if (auto* sprite = object.getComponent<SpriteRenderer>()) return sprite->bounds().center;
    return object.transform().position();
}

// A point named by a line's arguments from `first`: an object name, or x y in world units.
struct Target {
    // Empty exactly when `problem` says why, so callers test this one.
    std::optional<Vec2> screen;
    std::string problem;
};

// A count of 2 means x y, anything else a name. So `press 3 4` is a point and `press Door` an
// object.
Target targetOf(ScriptRun& run, const ScriptLine& line, size_t first, size_t count) {
    if (count == 2) {
        const Vec3 world{static_cast<float>(*number(line.arg(first))), static_cast<float>(*number(line.arg(first + 1)))};
        return {run.toScreen(world), ""};
    }
    // Looked up when the verb runs, not when the script is parsed, so an earlier line may have
    // brought the object into being.
    GameObject* object = run.object(line.arg(first));
    if (!object) return {std::nullopt, "no object \"" + line.arg(first) + "\""};
    if (!object->activeInHierarchy()) return {std::nullopt, object->path() + " is not active"};
    return {run.toScreen(touchPoint(*object)), ""};
}

StepOutcome frame(ScriptRun& run) { return run.advance(1) ? StepOutcome::Continue : StepOutcome::Stop; }

// The event goes in before the frame runs, so that frame sees it. Recording the point lets a later
// `release` lift the finger where it last was.
StepOutcome touch(ScriptRun& run, void (ScriptDevice::*action)(int, Vec2), Vec2 screen) {
    (run.device().*action)(Input::kPrimaryPointer, screen);
    run.setLastPointer(screen);
    return frame(run);
}

// Presses at the first point, glides through the others over the given time, and lets go.
StepOutcome glide(ScriptRun& run, const std::vector<Vec2>& points, float seconds) {
    if (touch(run, &ScriptDevice::pointerDown, points.front()) == StepOutcome::Stop) return StepOutcome::Stop;
    // At least one move, so a glide of 0 seconds still reaches its end and the division below has
    // no zero.
    const int frames = std::max(1, framesFor(seconds));
    const float legs = static_cast<float>(points.size() - 1);
    for (int f = 1; f <= frames; ++f) {
        // Progress counted in legs, so each leg takes the same time whatever its length. Three
        // points over 4 frames give 0.5, 1, 1.5 and 2: the middle point is reached at frame 2.
        const float along = legs * static_cast<float>(f) / static_cast<float>(frames);
        // On the last frame `along` equals the number of legs, one past the last leg's index.
        // Holding it back makes the fraction 1, which lands on the final point. There must be at
        // least two points, or the subtraction wraps round.
        const size_t leg = std::min(static_cast<size_t>(along), points.size() - 2);
        const Vec2 at = points[leg] + (points[leg + 1] - points[leg]) * (along - static_cast<float>(leg));
        if (touch(run, &ScriptDevice::pointerMove, at) == StepOutcome::Stop) return StepOutcome::Stop;
    }
    return touch(run, &ScriptDevice::pointerUp, points.back());
}

// A single word is taken as a name, which only the live scene can check.
std::optional<std::string> nameOrPoint(const ScriptLine& line) {
    return line.argCount() == 2 ? numbers(line, 0, 2) : std::nullopt;
}

StepOutcome pointerVerb(ScriptRun& run, const ScriptLine& line, void (ScriptDevice::*action)(int, Vec2)) {
    Target target = targetOf(run, line, 0, line.argCount());
    if (!target.screen) return run.fail(target.problem);
    return touch(run, action, *target.screen);
}

StepOutcome tap(ScriptRun& run, const ScriptLine& line) {
    Target target = targetOf(run, line, 0, 1);
    if (!target.screen) return run.fail(target.problem);
    // The release uses the point found before the press, even if the object moves in the frame
    // between.
    if (touch(run, &ScriptDevice::pointerDown, *target.screen) == StepOutcome::Stop) return StepOutcome::Stop;
    return touch(run, &ScriptDevice::pointerUp, *target.screen);
}

StepOutcome drag(ScriptRun& run, const ScriptLine& line) {
    // Both ends are found before the finger goes down, so a bad name fails with nothing pressed.
    // Argument 1 is the word "to".
    Target from = targetOf(run, line, 0, 1);
    if (!from.screen) return run.fail(from.problem);
    Target to = targetOf(run, line, 2, 1);
    if (!to.screen) return run.fail(to.problem);
    return glide(run, {*from.screen, *to.screen}, static_cast<float>(*number(line.arg(3))));
}

StepOutcome path(ScriptRun& run, const ScriptLine& line) {
    std::vector<Vec2> points;
    // Stops before the last argument, the seconds: `path 0 0 5 0 2` gives two points and 2
    // seconds.
    for (size_t i = 0; i + 1 < line.argCount(); i += 2)
        points.push_back(run.toScreen(Vec3{static_cast<float>(*number(line.arg(i))),
                                           static_cast<float>(*number(line.arg(i + 1)))}));
    return glide(run, points, static_cast<float>(*number(line.arg(line.argCount() - 1))));
}

// A finger going round a circle from its top point, clockwise for positive turns, one step a frame.
StepOutcome circle(ScriptRun& run, const ScriptLine& line) {
    const float x = static_cast<float>(*number(line.arg(0)));
    const float y = static_cast<float>(*number(line.arg(1)));
    const float radius = static_cast<float>(*number(line.arg(2)));
    const float turns = static_cast<float>(*number(line.arg(3)));
    const float seconds = static_cast<float>(*number(line.arg(4)));
    const int frames = std::max(1, framesFor(seconds));
    std::vector<Vec2> points;
    // One point more than there are frames, and glide works out the same frame count from the same
    // seconds, so its frame f moves to point f. With 1 turn in 4 frames, point 1 has angle 0, the
    // right side: clockwise from the top.
    for (int f = 0; f <= frames; ++f) {
        const float angle = kQuarterTurn - kFullTurn * turns * static_cast<float>(f) / static_cast<float>(frames);
        points.push_back(run.toScreen(Vec3{x + radius * std::cos(angle), y + radius * std::sin(angle)}));
    }
    return glide(run, points, seconds);
}

StepOutcome pinch(ScriptRun& run, const ScriptLine& line) {
    const float factor = static_cast<float>(*number(line.arg(0)));
    const int frames = std::max(1, framesFor(static_cast<float>(*number(line.arg(1)))));
    const Vec2 centre = run.engine().platform().screenSize() * 0.5f;
    // Moves both fingers without running a frame, so the game meets them together; touch() would
    // run one between them.
    auto fingers = [&](float span, void (ScriptDevice::*action)(int, Vec2)) {
        (run.device().*action)(Input::kPrimaryPointer, centre - Vec2{span, 0});
        (run.device().*action)(kSecondFinger, centre + Vec2{span, 0});
    };
    fingers(kPinchHalfSpan, &ScriptDevice::pointerDown);
    if (frame(run) == StepOutcome::Stop) return StepOutcome::Stop;
    for (int f = 1; f <= frames; ++f) {
        // Each finger's distance from the centre goes evenly from 200 to 200 times the factor:
        // with 0.5 over 2 frames, 150 and then 100.
        fingers(kPinchHalfSpan * lerp(1.0f, factor, static_cast<float>(f) / static_cast<float>(frames)),
                &ScriptDevice::pointerMove);
        if (frame(run) == StepOutcome::Stop) return StepOutcome::Stop;
    }
    fingers(kPinchHalfSpan * factor, &ScriptDevice::pointerUp);
    return frame(run);
}

std::optional<std::string> trueOrFalse(const std::string& word) {
    if (word == "true" || word == "false") return std::nullopt;
    return "expected true or false, not \"" + word + "\"";
}

}  // namespace

// Call this before parsing a script that uses these verbs, as the parser refuses names it cannot
// find.
void registerPointerScriptVerbs() {
    ScriptVerbs& verbs = ScriptVerbs::global();
    using L = const ScriptLine&;
    verbs.add({"tap", 1, 1, nullptr, tap});
    // Takes the place of the engine's `press`, which knows only x y; `move` does the same.
    verbs.add({"press", 1, 2, nameOrPoint,
               [](ScriptRun& run, L line) { return pointerVerb(run, line, &ScriptDevice::pointerDown); }});
    verbs.add({"move", 1, 2, nameOrPoint,
               [](ScriptRun& run, L line) { return pointerVerb(run, line, &ScriptDevice::pointerMove); }});
    verbs.add({"drag", 4, 4,
               [](L line) -> std::optional<std::string> {
                   if (line.arg(1) != "to") return "expected drag NAME to NAME SECONDS";
                   return numbers(line, 3, 1);
               },
               drag});
    // Five arguments are two points and the seconds, the least that glide can work with.
    verbs.add({"path", 5, 1001,
               [](L line) -> std::optional<std::string> {
                   if (line.argCount() % 2 == 0) return "expected pairs of x y, then the seconds";
                   return numbers(line, 0, line.argCount());
               },
               path});
    verbs.add({"circle", 5, 5, [](L line) { return numbers(line, 0, 5); }, circle});
    verbs.add({"pinch", 2, 2, [](L line) { return numbers(line, 0, 2); }, pinch});
    // Reached through `expect`, which looks up "expect " plus its first argument. The line comes
    // unchanged, so argument 0 is "active", and the count of 3 includes it.
    verbs.add({"expect active", 3, 3, [](L line) { return trueOrFalse(line.arg(2)); },
               [](ScriptRun& run, L line) {
                   GameObject* object = run.object(line.arg(1));
                   if (!object) return run.fail("no object \"" + line.arg(1) + "\"");
                   const bool expected = line.arg(2) == "true";
                   return object->activeInHierarchy() == expected
                              ? StepOutcome::Continue
                              : run.fail(object->activeInHierarchy() ? "active" : "inactive");
               }});
}

}  // namespace engine
