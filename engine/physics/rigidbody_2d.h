#pragma once
// A body for the 2D simulation: the simulation moves a dynamic one (gravity, joints, pushes), code
// moves a kinematic one through its transform or velocity, and a static one stays put unless code
// moves it. Colliders on this object and on descendants without a body of their own ride on it.
#include <array>
#include <utility>

#include "engine/core/component.h"
#include "engine/physics/physics_family.h"
#include "engine/core/math.h"

namespace engine {

template <class E>
struct EnumNames;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::array<std::pair<RigidbodyType2D, const char*>, 3> values{{
        {RigidbodyType2D::Dynamic, "Dynamic"},
        {RigidbodyType2D::Kinematic, "Kinematic"},
        {RigidbodyType2D::Static, "Static"},
    }};
};

class Rigidbody2D : public Component {
public:
    const ComponentFamily* family() const final { return &kPhysicsFamily; }

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;  // false: out of the simulation, its colliders out of contacts and queries
    float mass = 1.0f;      // of a dynamic body, however big its colliders are
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    // Read back after every physics step; code that writes them sets the body moving.
    Vec2 velocity;
    float angularVelocity = 0.0f;  // degrees per second
};

}  // namespace engine
