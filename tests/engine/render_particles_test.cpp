// Particle emission, lifetimes and the shape they start in.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/particle_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

using testing::RenderTest;

// Counts particles after known amounts of simulated time. A test gets a system from
// addParticles(), sets its rate, limit or lifetime, and steps it by hand with run(), which calls
// simulate() directly instead of running engine frames. Only the last test draws a frame, to see
// where the particles were born.
class ParticlesTest : public RenderTest {
protected:
    // Sets the component up before handing it over, so playOnAwake already has its value when the
    // object receives it. Ownership moves into addComponent(); the returned pointer is only for
    // use by the test.
    ParticleSystem* addParticles(bool playOnAwake = true) {
        GameObject* object = engine.scene().createObject("Fire");
        auto particles = std::make_unique<ParticleSystem>();
        particles->playOnAwake = playOnAwake;
        // Longer than the runs that only test emission, so no death disturbs their counts.
        particles->startLifetime = 10;
        return static_cast<ParticleSystem*>(object->addComponent(std::move(particles)));
    }
    // Steps of a tenth of a second keep the emission count exact.
    static void run(ParticleSystem& p, float seconds) {
        // Rounding to whole steps keeps a float product just under an integer from losing a step.
        for (int i = 0; i < std::lround(seconds * 10); ++i) p.simulate(0.1f);
    }
};

TEST_F(ParticlesTest, EmitsAtItsRateUpToItsMaximum) {
    ParticleSystem* p = addParticles();
    p->rateOverTime = 10;
    run(*p, 1);
    EXPECT_EQ(p->particleCount(), 10);
    p->maxParticles = 14;
    run(*p, 2);
    // Without the limit, three seconds at this rate would give 30.
    EXPECT_EQ(p->particleCount(), 14);
}

TEST_F(ParticlesTest, ParticlesDieAtTheirLifetime) {
    ParticleSystem* p = addParticles();
    p->rateOverTime = 10;
    // Lies between two steps, so no particle reaches its lifetime exactly on a step, where
    // rounding would decide the count.
    p->startLifetime = 0.45f;
    run(*p, 3);
    EXPECT_EQ(p->particleCount(), 5) << "born 0, 0.1, 0.2, 0.3 and 0.4 seconds ago";
}

TEST_F(ParticlesTest, StopEndsEmissionAndTheRestLiveOut) {
    ParticleSystem* p = addParticles();
    p->rateOverTime = 10;
    run(*p, 1);
    p->stop();
    EXPECT_FALSE(p->isPlaying());
    run(*p, 5);
    // Six seconds after the start the oldest particle is still younger than its lifetime of 10.
    EXPECT_EQ(p->particleCount(), 10) << "still in flight";
    run(*p, 5);
    // Emission ended after one second, so by eleven seconds even the youngest has lived its 10.
    EXPECT_EQ(p->particleCount(), 0);
    p->play();
    run(*p, 1);
    EXPECT_EQ(p->particleCount(), 10);
    p->emissionEnabled = false;
    p->clear();
    run(*p, 1);
    EXPECT_EQ(p->particleCount(), 0) << "emission off";
}

TEST_F(ParticlesTest, WaitsForPlayUnlessItPlaysOnAwake) {
    ParticleSystem* p = addParticles(false);
    run(*p, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 0);
    p->play();
    run(*p, 1);
    EXPECT_GT(p->particleCount(), 0);
}

TEST_F(ParticlesTest, ParticlesStartInsideTheShapeRadiusAndSpreadOverIt) {
    ParticleSystem* p = addParticles();
    p->shapeRadius = 3;
    // Without speed the particles stay where they were born, so the picture shows the shape
    // itself.
    p->startSpeed = 0;
    p->startSize = 0.2f;
    p->rateOverTime = 1000;
    // A rate of 1000 reaches this limit well within the second.
    p->maxParticles = 400;
    p->startColor = {1, 1, 1, 1};
    run(*p, 1);
    drawFrame();
    float farthest = 0;
    int lit = 0;
    for (int row = 0; row < int(kScreen.y); ++row)
        for (int x = 0; x < int(kScreen.x); ++x)
            if (pixel(x, row).r > 40) {
                const Vec3 w = camera->screenToWorldPoint({x + 0.5f, kScreen.y - row - 0.5f, 0});
                farthest = std::max(farthest, std::hypot(w.x, w.y));
                ++lit;
            }
    EXPECT_GT(lit, 100);
    // The last 0.05 is one pixel at 20 pixels a unit, to allow for rounding at the edge.
    EXPECT_LE(farthest, 3.0f + 0.1f + 0.05f) << "radius plus half a particle";
    EXPECT_GT(farthest, 2.5f) << "the whole disc is used";
}

}  // namespace
}  // namespace engine
