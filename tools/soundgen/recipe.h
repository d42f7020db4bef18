#pragma once
// A sound recipe: layered events (and note tracks, which become events) that the synth renders.
// Recipes are JSON files in assets/sounds; see tools/soundgen/README.md for the language.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

// Anything wrong in a recipe: the message names the field, so the author can find it.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack and decay run while the note is held (its duration); release rings on after it.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double sustain = 1.0;
    double release = 0.02;
};

// How an event sounds; shared by plain events and by every note of a track.
struct Voice {
    Wave wave = Wave::Sine;
    double gain = 0.5;
    Envelope envelope;
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones either way
    double tremoloRate = 0.0;   // Hz
    double tremoloDepth = 0.0;  // 0..1 of the amplitude
    double lowpass = 0.0;       // cutoff in Hz, 0 = off
    double lowpassTo = 0.0;     // cutoff at the end of the note, 0 = no sweep
    double highpass = 0.0;      // cutoff in Hz, 0 = off
};

struct Event {
    Voice voice;
    double freq = 440.0;
    double to = 0.0;  // frequency at the end of the held part, 0 = no slide
    double start = 0.0;
    double duration = 0.1;
    std::uint32_t seed = 1;  // noise stream of this event alone, so editing one layer leaves the rest alone

    double end() const { return start + duration + voice.envelope.release; }
};

struct Recipe {
    double length = 0.0;  // seconds of output
    bool loop = false;    // what rings past the end wraps onto the start, so the clip repeats seamlessly
    double peak = 0.8;    // the loudest sample after normalising
    std::vector<Event> events;
};

// One note of a track, in beats from the track's start.
struct Note {
    std::vector<double> freqs;  // several for a chord; empty for a rest
    bool hit = false;           // "x": the track's own freq (drums)
    double beat = 0.0;
    double beats = 1.0;
};

// "C4" -> 261.63, "F#5", "Bb3"; throws RecipeError for anything else.
double noteFrequency(std::string_view name);

// Tokens separated by spaces: NOTE[+NOTE...][:BEATS], r[:BEATS] (rest), x[:BEATS] (hit) and "|",
// which checks that a bar of beatsPerBar ends there.
std::vector<Note> parseNotes(std::string_view text, int beatsPerBar);

Recipe parseRecipe(const nlohmann::json& recipe);

// A small seeded generator (splitmix64): the same recipe always gives the same bytes, on any
// standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
    double symmetric() { return uniform() * 2.0 - 1.0; }                        // [-1, 1)

private:
    std::uint64_t state_;
};

inline std::uint32_t mixSeed(std::uint32_t seed, std::uint32_t index) {
    Rng rng((static_cast<std::uint64_t>(seed) << 32) | index);
    return static_cast<std::uint32_t>(rng.next());
}

}  // namespace soundgen
