#pragma once
// Runs an animator controller on its object: parameters set by game code choose the state through
// the controller's transitions, and the state's clip plays at the state's speed times the
// animator's own. A trigger stays set until a transition uses it. Each frame takes at most one
// transition, then shows the current state's pose. Enabling the animator again starts it afresh:
// default state, parameters at rest.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_cursor.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
public:
    AnimatorControllerPtr controller;
    float speed = 1.0f;  // 0 freezes the animation where it is

    // Setting or reading a parameter the controller lacks (or of another type) does nothing and
    // reads as 0; it is logged once. Without a controller they all do nothing.
    void setBool(std::string_view name, bool value);
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getBool(std::string_view name);
    int getInteger(std::string_view name);
    float getFloat(std::string_view name);

    // The state playing now; "" without a controller.
    const std::string& currentState();

    void onEnable() override { bound_ = nullptr; }
    void lateUpdate() override;

private:
    // Starts afresh when the controller changed (or the animator was enabled again); false
    // without a controller.
    bool bind();
    double* parameter(std::string_view name, ParameterType type);
    const AnimatorTransition* dueTransition() const;
    void take(const AnimatorTransition& transition);

    const AnimatorController* bound_ = nullptr;
    std::vector<double> values_;  // by parameter; bools and triggers as 0 or 1
    int state_ = 0;
    ClipCursor cursor_;
    std::vector<std::string> reported_;  // parameters already logged as missing
};

}  // namespace engine
