#pragma once
namespace engine {

class Registry;

// Animation and Animator.
void registerAnimationComponents(Registry& registry);

}  // namespace engine
