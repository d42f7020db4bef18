/*
 * Simulates and draws particles as one quad each. update passes the frame time to simulate, which
 * ages and moves the living, removes the expired and then emits what the rate owes. Emission needs
 * both playing_ and emissionEnabled, but particles in flight move on without either. draw only
 * reads the state that simulate left.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr uint64_t kParticleSeed = 0x5eed'9a17'1c1e'5ULL;
constexpr int kDotPixels = 32;
constexpr float kTwoPi = 6.28318530718f;

// A white disc that softens toward its rim.
std::shared_ptr<const Texture> softDot() {
    // Built on the first call and shared by all particle systems.
    static const std::shared_ptr<const Texture> dot = [] {
        auto texture = std::make_shared<RenderTexture>(kDotPixels, kDotPixels);
        Rgba8* pixels = texture->writablePixels();
        for (int y = 0; y < kDotPixels; ++y)
            for (int x = 0; x < kDotPixels; ++x) {
                const float dx = (x + 0.5f) / kDotPixels * 2 - 1, dy = (y + 0.5f) / kDotPixels * 2 - 1;
                // Distance from the centre passes 1 in the square's corners, where the clamp makes
                // the dot fully transparent.
                const float falloff = std::clamp(1.0f - std::hypot(dx, dy), 0.0f, 1.0f);
                pixels[y * kDotPixels + x] = {255, 255, 255, static_cast<uint8_t>(255 * std::sqrt(falloff))};
            }
        texture->markChanged();
        return std::shared_ptr<const Texture>(texture);
    }();
    return dot;
}

}  // namespace

// Mixing in the creation order gives systems created one after another different sequences.
ParticleSystem::ParticleSystem() : random_(kParticleSeed ^ creationOrder()) {}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() { playing_ = true; }

void ParticleSystem::stop() {
    playing_ = false;
    // Dropped so that the next play() does not start with a leftover fraction.
    emissionDebt_ = 0.0f;
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float seconds) {
    // Existing particles advance before any are emitted, so new ones are first drawn at age 0 and
    // at their starting point.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_ || !emissionEnabled) return;
    // At 10 a second and 60 frames a second each frame adds about 0.17, so a particle comes
    // roughly every sixth frame.
    emissionDebt_ += std::max(rateOverTime, 0.0f) * seconds;
    // The debt is paid even when maxParticles blocks the emission, so no burst follows once there
    // is room.
    for (; emissionDebt_ >= 1.0f; emissionDebt_ -= 1.0f)
        if (static_cast<int>(particles_.size()) < maxParticles) emit();
}

void ParticleSystem::emit() {
    const float angle = random_.range(0.0f, kTwoPi);
    // A random value of 0.25 gives half the radius, and that inner disc holds a quarter of the
    // area.
    const float reach = shapeRadius * std::sqrt(random_.value());  // even over the disc's area
    const Vec2 direction{std::cos(angle), std::sin(angle)};
    Vec2 position = direction * reach;
    // Placed in the world at birth, the particle no longer follows the object when it moves.
    if (simulationSpace == SimulationSpace::World) position = transform().transformPoint(position);
    particles_.push_back({position, direction * startSpeed, 0.0f, std::max(startLifetime, 0.0f)});
}

void ParticleSystem::draw(DrawContext& context) {
    const Affine2D space = simulationSpace == SimulationSpace::Local ? transform().localToWorld() : Affine2D{};
    const std::shared_ptr<const Texture> dot = softDot();
    for (const Particle& p : particles_) {
        QuadDraw quad;
        quad.placement = space;
        quad.rect = {p.position.x - startSize / 2, p.position.y - startSize / 2, startSize, startSize};
        quad.texture = material && material->mainTexture() ? nullptr : dot.get();
        quad.color = startColor;
        // At age 0.25 of a 1 second life, alpha is 75% of the start colour's. The floor avoids
        // dividing by a zero lifetime.
        if (colorOverLifetime) quad.color.a *= 1.0f - p.age / std::max(p.lifetime, 1e-6f);
        quad.material = material.get();
        context.drawQuad(quad);
    }
}

}  // namespace engine
