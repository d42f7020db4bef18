#pragma once
// An animator's state machine as data: parameters, states that each play a clip at a speed, and
// transitions taken when their conditions hold. In assets/anims/<name>.json or inline:
//
//   { "parameters": { "grow": "bool", "chickenStatus": "int", "Splash": "trigger", "wind": "float" },
//     "states": [ { "name": "Idle", "clip": "flower_idle" },
//                 { "name": "Grow", "clip": "flower_grow", "speed": 1.5 },
//                 { "name": "Bloom", "clip": { "name": "bloom", "tracks": [...] } } ],
//     "default": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Grow", "when": ["grow"] },
//                      { "from": "Grow", "to": "Bloom", "atEnd": true },
//                      { "from": "*", "to": "Idle", "when": ["!grow"] },
//                      { "from": "*", "to": "Walk", "when": ["chickenStatus == 0"] } ] }
//
// A condition is "name" (a bool is true, or a trigger is set), "!name" (a bool is false), or
// "name OP number" with OP one of == != > < (int and float parameters). "atEnd" also waits for
// the state's clip to have shown its last pose. "from": "*" is any state but the target itself.
// "default" is the first state unless given; a state without a clip holds the object as it is.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/io/field_traits.h"

namespace engine {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
};

struct AnimatorCondition {
    enum class Test { IsSet, IsClear, Equals, NotEquals, Greater, Less };

    int parameter = 0;
    Test test = Test::IsSet;
    double threshold = 0.0;

    bool holds(double value) const;
};

struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;  // may be empty
    float speed = 1.0f;
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;

    int from = kAnyState;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool atEnd = false;
};

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

class AnimatorController {
public:
    static FieldError parse(const Json& data, Json reference, const std::string& defaultName, FieldContext& context,
                            AnimatorControllerPtr& out);

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;  // at least one
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;
    Json reference;  // how scene data names it

    int parameterIndex(std::string_view name) const;
    int stateIndex(std::string_view name) const;
};

// A controller field: the name of a file under assets/anims/, or the controller's data inline.
template <>
struct FieldTraits<AnimatorControllerPtr> : PlainCopy<AnimatorControllerPtr> {
    static constexpr const char* typeName = "animator controller";
    static FieldError read(const Json& j, AnimatorControllerPtr& out, FieldContext& context);
    static Json write(const AnimatorControllerPtr& controller) {
        return controller ? controller->reference : Json(nullptr);
    }
};

}  // namespace engine
