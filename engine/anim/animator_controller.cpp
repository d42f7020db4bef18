/*
 * Builds a checked state machine from JSON, and looks up names and tests conditions on it. parse()
 * reads parameters, states, the default and then transitions, in that order because later sections
 * turn names into indices of vectors filled earlier. The readers stop at the first fault and
 * return its message; an empty FieldError means success. The result is handed out only after
 * everything passed, so the Animator can index with it without checking again.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/anim/animation_files.h"

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

constexpr const char* kAnyStateName = "*";
// Must differ from kAnyState, which is -1 and a valid "from"; that is why stateNamed() does not
// pass on the -1 of a failed lookup.
constexpr int kUnknownState = -2;

constexpr std::array<std::pair<ParameterType, const char*>, 4> kParameterTypes{{
    {ParameterType::Bool, "bool"},
    {ParameterType::Int, "int"},
    {ParameterType::Float, "float"},
    {ParameterType::Trigger, "trigger"},
}};

// IsSet and IsClear are left out because they are written without an operator.
constexpr std::array<std::pair<Test, const char*>, 4> kComparisons{{
    {Test::Equals, "=="},
    {Test::NotEquals, "!="},
    {Test::Greater, ">"},
    {Test::Less, "<"},
}};

FieldError readParameters(const Json& data, AnimatorController& controller) {
    if (!data.is_object()) return "\"parameters\" must map names to bool, int, float or trigger";
    for (const auto& [name, type] : data.items()) {
        // The string test comes first because get<std::string>() throws on any other JSON type.
        auto known = std::find_if(kParameterTypes.begin(), kParameterTypes.end(), [&](const auto& entry) {
            return type.is_string() && type.get<std::string>() == entry.second;
        });
        if (known == kParameterTypes.end()) return "parameter \"" + name + "\" must be bool, int, float or trigger";
        // The position in this vector is the parameter's index, used by conditions and by the
        // animator's values.
        controller.parameters.push_back({name, known->first});
    }
    return {};
}

FieldError readStates(const Json& data, AnimatorController& controller, FieldContext& context) {
    if (!data.is_array() || data.empty()) return "\"states\" must list at least one state";
    for (size_t i = 0; i < data.size(); ++i) {
        const Json& entry = data[i];
        const std::string where = "state " + std::to_string(i) + ": ";
        // The object test must come first: value() throws on anything that is not an object.
        if (!entry.is_object() || !entry.value("name", Json()).is_string()) return where + "a state needs a \"name\"";
        AnimatorState state{entry["name"].get<std::string>(), nullptr, 1.0f};
        // Looks among the states read so far. Transitions refer to states by name, so a second
        // state of the same name could never be reached.
        if (controller.stateIndex(state.name) >= 0) return where + "\"" + state.name + "\" is named twice";
        if (auto error = FieldTraits<AnimationClipPtr>::read(entry.value("clip", Json()), state.clip, context))
            return where + *error;
        if (auto error = FieldTraits<float>::read(entry.value("speed", Json(1.0)), state.speed, context))
            return where + "speed: " + *error;
        // Added only once complete, so the list never holds a half-read state.
        controller.states.push_back(std::move(state));
    }
    return {};
}

// "grow", "!grow", "chickenStatus == 1".
FieldError readCondition(const std::string& text, const AnimatorController& controller, AnimatorCondition& out) {
    // Words are split at white space, so the spaces around the operator matter: "chickenStatus ==
    // 1" gives three words, while "chickenStatus==1" is one word and is looked up whole as a
    // parameter name.
    std::istringstream words(text);
    std::string name, op, extra;
    double threshold = 0.0;
    words >> name;
    // front() needs a non-empty string, hence the test before it.
    const bool negated = !name.empty() && name.front() == '!';
    if (negated) name.erase(0, 1);
    out.parameter = controller.parameterIndex(name);
    if (out.parameter < 0) return "\"" + text + "\": no parameter \"" + name + "\"";
    const ParameterType type = controller.parameters[static_cast<size_t>(out.parameter)].type;

    // With no second word the condition is a plain flag test, which only bools and triggers can
    // take.
    if (!(words >> op)) {
        if (type == ParameterType::Int || type == ParameterType::Float)
            return "\"" + text + "\": a number parameter needs a comparison";
        if (negated && type == ParameterType::Trigger) return "\"" + text + "\": a trigger cannot be negated";
        out.test = negated ? Test::IsClear : Test::IsSet;
        return {};
    }
    auto comparison =
        std::find_if(kComparisons.begin(), kComparisons.end(), [&](const auto& c) { return op == c.second; });
    // The reads run left to right: the number first, then a try for one more word, which must
    // fail. "chickenStatus == 1x" is turned down because "x" is left over after the 1.
    if (negated || comparison == kComparisons.end() || !(words >> threshold) || (words >> extra))
        return "\"" + text + "\": expected \"name\", \"!name\" or \"name == number\" (== != > <)";
    // Tested after the syntax, so a malformed line gets the message that shows the accepted forms.
    if (type != ParameterType::Int && type != ParameterType::Float)
        return "\"" + text + "\": only int and float parameters compare with numbers";
    out.test = comparison->first;
    out.threshold = threshold;
    return {};
}

// Gives a state's index, kAnyState for "*" where that is allowed, or kUnknownState for an unknown
// name or a value that is not a string.
int stateNamed(const Json& name, const AnimatorController& controller, bool anyAllowed) {
    if (!name.is_string()) return kUnknownState;
    if (anyAllowed && name == kAnyStateName) return AnimatorTransition::kAnyState;
    const int index = controller.stateIndex(name.get<std::string>());
    return index >= 0 ? index : kUnknownState;
}

// Keeps the order of the list, since the animator takes the first transition that is due.
FieldError readTransitions(const Json& data, AnimatorController& controller) {
    if (!data.is_array()) return "\"transitions\" must be a list";
    for (size_t i = 0; i < data.size(); ++i) {
        const Json& entry = data[i];
        const std::string where = "transition " + std::to_string(i) + ": ";
        if (!entry.is_object()) return where + "a transition must be an object";
        AnimatorTransition transition;
        transition.from = stateNamed(entry.value("from", Json()), controller, true);
        transition.to = stateNamed(entry.value("to", Json()), controller, false);
        if (transition.from == kUnknownState || transition.to == kUnknownState)
            return where + "\"from\" and \"to\" must name states";
        // Both keys may be left out: no conditions, and no waiting for the end.
        const Json when = entry.value("when", Json::array());
        const Json atEnd = entry.value("atEnd", Json(false));
        if (!when.is_array() || !atEnd.is_boolean())
            return where + "\"when\" is a list of conditions, \"atEnd\" true or false";
        transition.atEnd = atEnd.get<bool>();
        for (const Json& text : when) {
            AnimatorCondition condition;
            if (!text.is_string()) return where + "a condition is a string";
            if (auto error = readCondition(text.get<std::string>(), controller, condition)) return where + *error;
            transition.conditions.push_back(condition);
        }
        // With neither, the transition would be due in every frame, and its source state would be
        // left as soon as it was entered.
        if (transition.conditions.empty() && !transition.atEnd) return where + "needs a condition or \"atEnd\"";
        controller.transitions.push_back(std::move(transition));
    }
    return {};
}

}  // namespace

// Bools and triggers arrive as 0 or 1, numbers as they were set. Equality is exact, with no
// tolerance.
bool AnimatorCondition::holds(double value) const {
    switch (test) {
        case Test::IsSet:
            return value != 0.0;
        case Test::IsClear:
            return value == 0.0;
        case Test::Equals:
            return value == threshold;
        case Test::NotEquals:
            return value != threshold;
        case Test::Greater:
            return value > threshold;
        case Test::Less:
            return value < threshold;
    }
    // Reached only if test holds none of the named values.
    return false;
}

// A linear search that gives -1 when nothing matches; callers must test for that before using it
// as an index.
int AnimatorController::parameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Also works on a partly filled list, which readStates() relies on to find duplicates.
int AnimatorController::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

FieldError AnimatorController::parse(const Json& data, Json reference, const std::string&, FieldContext& context,
                                     AnimatorControllerPtr& out) {
    if (!data.is_object()) return "a controller must be an object";
    auto controller = std::make_shared<AnimatorController>();
    // A missing "parameters" or "transitions" counts as empty, but a missing "states" becomes null
    // and fails the array test, so states are required.
    if (auto error = readParameters(data.value("parameters", Json::object()), *controller)) return error;
    if (auto error = readStates(data.value("states", Json()), *controller, context)) return error;
    if (data.contains("default")) {
        // "*" has no special meaning here, because a machine must start in one definite state.
        controller->defaultState = stateNamed(data["default"], *controller, false);
        if (controller->defaultState < 0) return "\"default\" must name a state";
    }
    if (auto error = readTransitions(data.value("transitions", Json::array()), *controller)) return error;
    controller->reference = std::move(reference);
    // Assigned last, so after a failure the caller's pointer is what it was before.
    out = std::move(controller);
    return {};
}

FieldError FieldTraits<AnimatorControllerPtr>::read(const Json& j, AnimatorControllerPtr& out, FieldContext& context) {
    return readAnimationReference(j, out, context, &AnimatorController::parse);
}

}  // namespace engine
