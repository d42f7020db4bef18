/*
 * Turns a recipe's events into samples. For each event, mixEvent runs an oscillator through the
 * optional low- and high-pass filters, shapes the result with envelope and tremolo, and adds it to
 * a buffer shared by the whole recipe. Phase, filter memory and noise stream belong to one event,
 * so layers don't disturb each other. Once the events are summed, render scales the buffer to the
 * recipe's peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// 1/sqrt(2), the Q that keeps the passband flat, without a bump at the cutoff.
constexpr double kButterworthQ = 0.70710678;
constexpr double kMaxCutoff = 0.45 * kSampleRate;  // just under Nyquist, where the filter formulas stay stable
constexpr int kSweepStep = 32;                     // samples between filter retunes during a sweep

// Two-pole filter (transposed direct form II); the cookbook low- and high-pass shapes.
class Biquad {
public:
    enum class Kind { LowPass, HighPass };

    // Replaces the coefficients but keeps the filter's memory, so it can be called in the middle
    // of a note without restarting the filter.
    void tune(Kind kind, double cutoff) {
        const double w0 = kTwoPi * std::clamp(cutoff, 10.0, kMaxCutoff) / kSampleRate;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * kButterworthQ);
        const double a0 = 1.0 + alpha;
        // The low-pass passes a constant signal at gain 1; in the high-pass the three b terms sum
        // to zero, which blocks it.
        const double edge = kind == Kind::LowPass ? (1.0 - cosW) / 2.0 : (1.0 + cosW) / 2.0;
        b0_ = edge / a0;
        b1_ = (kind == Kind::LowPass ? 2.0 * edge : -2.0 * edge) / a0;
        b2_ = edge / a0;
        a1_ = -2.0 * cosW / a0;
        a2_ = (1.0 - alpha) / a0;
    }

    double process(double x) {
        const double y = b0_ * x + z1_;
        // z1_ needs the previous z2_, so these two updates must stay in this order.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    // These defaults pass the input through unchanged until tune is called.
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

// Smooths the jump of a saw or square at its wrap, which otherwise aliases into a harsh buzz.
double polyBlep(double t, double dt) {
    // Phase t and step dt are in cycles. At t = 0 the result is -1, which lifts a saw from -1 to
    // 0, the middle of its jump. A dt of 0 enters neither branch, so nothing is divided by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double oscillator(Wave wave, double phase, double dt, Rng& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, dt);
        case Wave::Square: {
            const double naive = phase < 0.5 ? 1.0 : -1.0;
            // A square jumps up at phase 0 and down at 0.5; the half-cycle shift puts the second
            // correction on the downward jump.
            return naive + polyBlep(phase, dt) - polyBlep(std::fmod(phase + 0.5, 1.0), dt);
        }
        case Wave::Noise:
            return noise.symmetric();
    }
    return 0.0;
}

// Slides are exponential, so a glide sounds even in pitch rather than rushing at the top.
double frequencyAt(const Event& event, double t) {
    double f = event.freq;
    // Halfway from 400 to 100 Hz this gives 200, one octave from either end. Capping t holds the
    // final pitch through the release.
    if (event.to > 0.0 && event.duration > 0.0)
        f *= std::pow(event.to / event.freq, std::min(t, event.duration) / event.duration);
    const Voice& v = event.voice;
    if (v.vibratoDepth > 0.0) f *= std::exp2(v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12.0);
    return f;
}

double cutoffAt(const Event& event, double t) {
    const Voice& v = event.voice;
    // Callers must have a lowpass above 0, because the sweep below divides by it.
    if (v.lowpassTo <= 0.0 || event.duration <= 0.0) return v.lowpass;
    return v.lowpass * std::pow(v.lowpassTo / v.lowpass, std::min(t, event.duration) / event.duration);
}

void mixEvent(const Event& event, bool loop, std::vector<double>& mix) {
    const Voice& v = event.voice;
    const auto total = static_cast<long>(std::ceil((event.duration + v.envelope.release) * kSampleRate));
    const auto first = std::lround(event.start * kSampleRate);
    const auto size = static_cast<long>(mix.size());
    Rng noise(event.seed);
    Biquad lowpass, highpass;
    if (v.highpass > 0.0) highpass.tune(Biquad::Kind::HighPass, v.highpass);
    double phase = 0.0;
    for (long i = 0; i < total; ++i) {
        long at = first + i;
        // The modulo lets a tail longer than the clip wrap more than once. It needs a non-empty
        // buffer, which render ensures by returning early.
        if (loop)
            at %= size;
        else if (at >= size)
            break;
        const double t = static_cast<double>(i) / kSampleRate;
        const double dt = frequencyAt(event, t) / kSampleRate;
        double x = oscillator(v.wave, phase, dt, noise);
        // Adding up steps, rather than computing phase from t, keeps the wave continuous while
        // slides and vibrato change the frequency.
        phase += dt;
        phase -= std::floor(phase);
        if (v.lowpass > 0.0) {
            // The retune at i = 0 sets the coefficients before the first sample is processed.
            if (i % kSweepStep == 0) lowpass.tune(Biquad::Kind::LowPass, cutoffAt(event, t));
            x = lowpass.process(x);
        }
        if (v.highpass > 0.0) x = highpass.process(x);
        double amplitude = v.gain * envelopeLevel(v.envelope, event.duration, t);
        // Dips from full level down to 1 - tremoloDepth and back, so tremolo never makes a note
        // louder.
        if (v.tremoloDepth > 0.0)
            amplitude *= 1.0 - v.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * v.tremoloRate * t));
        mix[static_cast<std::size_t>(at)] += amplitude * x;
    }
}

// Decays and releases fall along (1 - x)^2: close to the exponential of a real pluck, but
// reaching zero on time.
double fall(double from, double to, double x) {
    const double k = 1.0 - std::clamp(x, 0.0, 1.0);
    return to + (from - to) * k * k;
}

double heldLevel(const Envelope& e, double t) {
    // The strict comparisons skip stages of zero length, which also avoids dividing by zero.
    if (t < e.attack) return t / e.attack;
    if (t < e.attack + e.decay) return fall(1.0, e.sustain, (t - e.attack) / e.decay);
    return e.sustain;
}

}  // namespace

double envelopeLevel(const Envelope& envelope, double held, double t) {
    if (t < 0.0) return 0.0;
    if (t < held) return heldLevel(envelope, t);
    if (envelope.release <= 0.0 || t >= held + envelope.release) return 0.0;
    // Starts from the level reached at let-go, so a note released during its attack doesn't jump.
    return fall(heldLevel(envelope, held), 0.0, (t - held) / envelope.release);
}

std::vector<float> render(const Recipe& recipe) {
    std::vector<double> mix(static_cast<std::size_t>(std::ceil(recipe.length * kSampleRate)), 0.0);
    if (mix.empty()) return {};
    for (const Event& event : recipe.events) mixEvent(event, recipe.loop, mix);

    // Measured on the finished sum, so the balance between events survives: with a peak of 0.8 and
    // a loudest value of 2.0, everything is multiplied by 0.4.
    double loudest = 0.0;
    for (const double x : mix) loudest = std::max(loudest, std::abs(x));
    const double scale = loudest > 0.0 ? recipe.peak / loudest : 0.0;
    std::vector<float> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(), [scale](double x) { return static_cast<float>(x * scale); });
    return out;
}

}  // namespace soundgen
