#pragma once
// The clocks of the loop: game time (since launch; time while closed never counts), scene time
// (since the current scene loaded), the frame's delta, and the fixed physics step.
namespace engine {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // The engine's clocks, read from component code.
    static double gameTime();
    static double sceneTime();
    // The frame's delta; inside fixedUpdate, the fixed step.
    static float deltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static long frameCount();
};

struct Clocks {
    double gameTime = 0.0;
    double sceneTime = 0.0;
    float deltaTime = 0.0f;
    long frameCount = 0;
    double fixedAccumulator = 0.0;
};

}  // namespace engine
