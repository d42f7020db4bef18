/*
 * Runs one object's state machine from a shared controller. The parameter calls, currentState()
 * and lateUpdate() all pass through bind() first, so parameters can be set before the first frame.
 * Setters only store numbers in values_; the state changes in lateUpdate(), which takes at most
 * one due transition and then poses the object from the state it ends up in.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// At namespace scope because currentState() returns a reference, which must outlive the call.
const std::string kNoState;

}  // namespace

// Does its work only when the controller differs from the one last seen; otherwise state and
// values stay as they are. onEnable() clears bound_, so the next call starts over even with the
// same controller. reported_ is kept, so a name is not logged again after a restart.
bool Animator::bind() {
    if (!controller) return false;
    if (controller.get() != bound_) {
        bound_ = controller.get();
        values_.assign(controller->parameters.size(), 0.0);
        state_ = controller->defaultState;
        cursor_.restart();
    }
    return true;
}

// The pointer leads into values_ and is good only until bind() resizes it, so callers use it at
// once and do not store it.
double* Animator::parameter(std::string_view name, ParameterType type) {
    if (!bind()) return nullptr;
    const int index = controller->parameterIndex(name);
    if (index >= 0 && controller->parameters[static_cast<size_t>(index)].type == type)
        return &values_[static_cast<size_t>(index)];
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::error("Animator on " + gameObject().path() + ": no parameter \"" + std::string(name) + "\" of that type");
    }
    return nullptr;
}

void Animator::setBool(std::string_view name, bool value) {
    if (double* p = parameter(name, ParameterType::Bool)) *p = value ? 1.0 : 0.0;
}

void Animator::setInteger(std::string_view name, int value) {
    // A double holds every 32-bit int exactly, so getInteger() gives back the value that was set.
    if (double* p = parameter(name, ParameterType::Int)) *p = value;
}

void Animator::setFloat(std::string_view name, float value) {
    if (double* p = parameter(name, ParameterType::Float)) *p = value;
}

void Animator::setTrigger(std::string_view name) {
    if (double* p = parameter(name, ParameterType::Trigger)) *p = 1.0;
}

void Animator::resetTrigger(std::string_view name) {
    if (double* p = parameter(name, ParameterType::Trigger)) *p = 0.0;
}

bool Animator::getBool(std::string_view name) {
    const double* p = parameter(name, ParameterType::Bool);
    return p && *p != 0.0;
}

int Animator::getInteger(std::string_view name) {
    const double* p = parameter(name, ParameterType::Int);
    return p ? static_cast<int>(*p) : 0;
}

float Animator::getFloat(std::string_view name) {
    const double* p = parameter(name, ParameterType::Float);
    return p ? static_cast<float>(*p) : 0.0f;
}

const std::string& Animator::currentState() {
    return bind() ? controller->states[static_cast<size_t>(state_)].name : kNoState;
}

// The controller's order is the priority: the first transition that qualifies wins, even if later
// ones would too.
const AnimatorTransition* Animator::dueTransition() const {
    const AnimatorState& current = controller->states[static_cast<size_t>(state_)];
    for (const AnimatorTransition& t : controller->transitions) {
        // An any-state transition skips its own target; otherwise "* to Idle when !grow" would
        // restart Idle every frame. A transition that names the same state on both sides is
        // allowed and replays it.
        const bool fromHere = t.from == state_ || (t.from == AnimatorTransition::kAnyState && t.to != state_);
        if (!fromHere) continue;
        // A state without a clip has no end to wait for, so "atEnd" is met at once.
        if (t.atEnd && current.clip && !cursor_.reachedEnd(*current.clip)) continue;
        // True for an empty list, which lets a transition with only "atEnd" fire.
        const bool allHold = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
            return c.holds(values_[static_cast<size_t>(c.parameter)]);
        });
        if (allHold) return &t;
    }
    return nullptr;
}

void Animator::take(const AnimatorTransition& transition) {
    // The triggers it used are spent; other triggers wait for a transition of their own.
    for (const AnimatorCondition& c : transition.conditions)
        if (controller->parameters[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
            values_[static_cast<size_t>(c.parameter)] = 0.0;
    state_ = transition.to;
    // Clears the played time too, or the new state's "atEnd" would count time from the old one.
    cursor_.restart();
}

void Animator::lateUpdate() {
    if (!bind()) return;
    // Chosen before posing, so a new state shows its first pose in the frame it is entered.
    if (const AnimatorTransition* transition = dueTransition()) take(*transition);
    const AnimatorState& state = controller->states[static_cast<size_t>(state_)];
    // The speeds multiply: a 0.02 s frame at state speed 1.5 and animator speed 2 moves the clip
    // on by 0.06 s. At speed 0 the pose is still applied each frame.
    if (state.clip) cursor_.poseAndAdvance(*state.clip, gameObject(), Time::deltaTime() * state.speed * speed);
}

}  // namespace engine
