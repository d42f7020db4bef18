#pragma once
// Particles that spring from a circle and fly outward from its centre, live for a while and
// (with colourOverLifetime on) fade out. The simulation runs in update() on the frame time with
// a generator of its own, so the same frames give the same particles, and it never draws from
// the game's random sequence. Particles are drawn with the material's main texture, or a soft
// round dot.
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/renderable.h"

namespace engine {

enum class SimulationSpace { Local, World };

template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::array<std::pair<SimulationSpace, const char*>, 2> values{{
        {SimulationSpace::Local, "Local"},
        {SimulationSpace::World, "World"},
    }};
};

class ParticleSystem : public Renderable {
public:
    ParticleSystem();

    float shapeRadius = 1.0f;    // particles start anywhere in this circle
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 1.0f;     // world units a second, away from the centre
    float startSize = 0.3f;      // world units across
    Color startColor = Color::white();
    int maxParticles = 100;  // alive at once
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;      // new particles a second while emitting
    bool colorOverLifetime = false;  // fade from the start colour to transparent
    bool playOnAwake = true;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    void play();
    // Stops emitting; the particles in flight live out their lives.
    void stop();
    // Removes every particle at once.
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the simulation; update() calls it with the frame time.
    void simulate(float seconds);

    void awake() override;
    void update() override;
    void draw(DrawContext& context) override;

private:
    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    void emit();

    std::vector<Particle> particles_;
    Random random_;
    float emissionDebt_ = 0.0f;  // fractions of a particle owed by the emission rate
    bool playing_ = false;
};

}  // namespace engine
