/*
 * Pins down the behaviour of the recipe parser, the synth and the WAV encoder in small
 * hand-computed cases. Parser tests feed short note strings or inline JSON and compare beats,
 * seconds and frequencies, or look for a fragment of the error text. Synth tests skip the parser:
 * tone builds a bare event, oneEvent wraps it in a recipe, and the rendered samples are judged by
 * measurements such as zero crossings or energy. The tests share no mutable state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "recipe.h"
#include "synth.h"
#include "wav.h"

namespace soundgen {
namespace {

using nlohmann::json;

// The octave number changes at C, not at A, so an accidental can cross it: Cb4 is the B below C4
// (246.94 Hz) and B#3 is C4 itself (261.63 Hz).
TEST(NoteNames, MapToEqualTemperedFrequencies) {
    const struct {
        const char* name;
        double hz;
    } cases[] = {
        {"A4", 440.0},     {"C4", 261.6256}, {"A0", 27.5},      {"C#5", 554.3653}, {"Db5", 554.3653}, {"Cb4", 246.9417},
        {"B#3", 261.6256}, {"E2", 82.4069},  {"G9", 12543.854}, {"C-1", 8.1758},   {"F#3", 184.9972},
    };
    for (const auto& c : cases) EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.01) << c.name;
}

// A name is one capital letter from A to G, at most one accidental, then an octave, with nothing
// left over. "Bb" fails for want of an octave, and C10 lies above G9, which the test above
// accepts.
TEST(NoteNames, RejectWhatIsNotANote) {
    for (const char* name : {"", "A", "H4", "a4", "C#", "C##4", "C4x", "4", "C10", "Bb", "E 4"})
        EXPECT_THROW(noteFrequency(name), RecipeError) << '"' << name << '"';
}

// A rest may span several bars: r:6 starts at beat 6 and ends at 12, a multiple of 3, so the bar
// line after it holds. Rests stay in the list as notes without frequencies, which is why seven
// come back.
TEST(NoteSequence, PlacesNotesRestsChordsAndHitsOnTheirBeats) {
    const auto notes = parseNotes("C4 D4:0.5 r:1.5 | E4+G4:2 x | r:6 | C4:3 |", 3);
    ASSERT_EQ(notes.size(), 7u);
    const double beats[] = {0.0, 1.0, 1.5, 3.0, 5.0, 6.0, 12.0};
    for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_DOUBLE_EQ(notes[i].beat, beats[i]) << i;
    EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
    EXPECT_TRUE(notes[2].freqs.empty());
    EXPECT_FALSE(notes[2].hit);
    ASSERT_EQ(notes[3].freqs.size(), 2u);
    EXPECT_NEAR(notes[3].freqs[1], 391.995, 0.01);
    EXPECT_TRUE(notes[4].hit);
    EXPECT_TRUE(notes[4].freqs.empty());
}

// Bars are counted by elapsed beats rather than by bar lines. After r:6 two bars have passed, so
// the overfull C4:4 is reported as bar 3. A bar line at the very start is accepted, but two in a
// row leave a bar with 0 beats.
TEST(NoteSequence, RejectsBadLengthsAndBarsThatDoNotAddUp) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"C4:2 | D4", "bar 1 has 2"},
        {"C4:3 | D4:2 |", "bar 2 has 2"},
        {"r:6 | C4:4 |", "bar 3 has 4"},
        {"| C4:3 | |", "bar 2 has 0"},
        {"C4:0", "bad length"},
        {"C4:-1", "bad length"},
        {"C4:one", "bad length"},
        {"C4+", "not a note"},
        {"Q4", "not a note"},
    };
    for (const auto& c : cases) {
        try {
            parseNotes(c.text, 3);
            // Reached when parseNotes returns normally. Without it, a bad text that is wrongly
            // accepted would pass unnoticed, since the check in the handler would not run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const RecipeError& e) {
            // Looks for a fragment, so the rest of the wording can change without breaking the
            // test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

// Messages carry the path to the field, such as events[0].envelope, so a mistake in a long recipe
// can be located. The "C4:3 |" case sets no beatsPerBar and therefore also relies on the default
// bar not being three beats long.
TEST(Recipes, ErrorsNameTheFieldAtFault) {
    const struct {
        const char* recipe;
        const char* message;
    } cases[] = {
        {R"({"lenght": 1})", "unknown field \"lenght\""},
        {R"({"events": [{"duration": 1, "envelope": {"atack": 0.1}}]})", "events[0].envelope: unknown field \"atack\""},
        {R"({"events": [{"duration": 1, "wave": "sqaure"}]})", "events[0].wave"},
        {R"({"events": [{"duration": 1, "note": "H2"}]})", "events[0].note"},
        {R"({"events": [{"duration": 1, "gain": "loud"}]})", "events[0].gain: expected a number"},
        {R"({"events": [{"duration": -1}]})", "events[0].duration: must not be negative"},
        {R"({"events": [{"start": 0}]})", "events[0]: needs a duration"},
        {R"({"events": [{"duration": 1, "lowpassTo": 300}]})", "needs a lowpass"},
        {R"({"loop": true, "events": [{"duration": 1}]})", "a loop needs a length"},
        {R"({"tracks": [{"notes": "C4"}]})", "tracks[0]: tracks need the recipe's tempo"},
        {R"({"tempo": 120, "tracks": [{"notes": "C4:3 |"}]})", "tracks[0].notes: bar 1 has 3"},
        {R"({"bars": 4, "events": []})", "recipe.bars: needs a tempo"},
        {R"({"tempo": 120, "bars": 1, "length": 2})", "not both"},
        {R"({"events": []})", "makes no sound"},
    };
    for (const auto& c : cases) {
        try {
            parseRecipe(json::parse(c.recipe));
            ADD_FAILURE() << c.recipe << " was accepted";
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.recipe << ": " << e.what();
        }
    }
}

TEST(Recipes, TracksBecomeTimedEventsAtTheTempo) {
    // 120 bpm: half a second a beat; two bars of 3/4 repeated twice is 6 s.
    const Recipe recipe = parseRecipe(json::parse(R"({
        "tempo": 120, "beatsPerBar": 3, "bars": 4, "loop": true,
        "tracks": [
            {"notes": "C4:2 r | E4+G4:3 |", "repeat": 2, "legato": 0.5, "transpose": 12},
            {"notes": "x:3", "freq": 100, "to": 50, "repeat": 4}
        ]})"));
    EXPECT_DOUBLE_EQ(recipe.length, 6.0);
    // The melody yields three events per pass, C4, E4 and G4, since the rest makes none and the
    // chord makes one per pitch. Two passes and four drum hits give 10.
    ASSERT_EQ(recipe.events.size(), 3u * 2u + 4u);
    // One pass lasts 6 beats, or 3 s, so the second repeats the starts 0, 1.5, 1.5 shifted by 3.
    // Events come in track order, which puts the drum hits at indices 6 to 9.
    const double melodyStarts[] = {0.0, 1.5, 1.5, 3.0, 4.5, 4.5};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(recipe.events[i].start, melodyStarts[i]) << i;
    EXPECT_DOUBLE_EQ(recipe.events[0].duration, 0.5);  // two beats at half legato
    EXPECT_NEAR(recipe.events[1].freq, 659.26, 0.01);  // E4 an octave up
    EXPECT_NEAR(recipe.events[2].freq, 783.99, 0.01);
    for (std::size_t i = 6; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(recipe.events[i].start, (i - 6) * 1.5);
        EXPECT_DOUBLE_EQ(recipe.events[i].freq, 100.0);
        EXPECT_DOUBLE_EQ(recipe.events[i].to, 50.0);
    }
    // Each note draws its own noise, or a drum pattern would be one recorded hit pasted.
    EXPECT_NE(recipe.events[6].seed, recipe.events[7].seed);
}

// An event without a duration lasts to the end of the clip: starting at 0.5 in a 2 s recipe, the
// noise gets 1.5 s.
TEST(Recipes, RepeatsSpreadCopiesAndBedsSpanTheClip) {
    const Recipe recipe = parseRecipe(json::parse(R"({
        "length": 2,
        "events": [
            {"wave": "noise", "start": 0.5},
            {"note": "A5", "duration": 0.1, "start": 0.2, "repeat": {"count": 3, "every": 0.25}}
        ]})"));
    ASSERT_EQ(recipe.events.size(), 4u);
    EXPECT_DOUBLE_EQ(recipe.events[0].duration, 1.5);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(recipe.events[i].start, 0.2 + 0.25 * (i - 1));
        EXPECT_DOUBLE_EQ(recipe.events[i].freq, 880.0);
    }

    // Jitter is a bound either way around the regular grid: 0.03 s in time and 2 semitones in
    // pitch, so 400 Hz may land between about 356.4 and 449.0 Hz. The 1e-9 leaves room for
    // rounding at the limits.
    const Recipe jittered = parseRecipe(json::parse(R"({"events": [
        {"freq": 400, "duration": 0.1, "repeat": {"count": 20, "every": 0.1, "jitter": 0.03, "pitchJitter": 2}}]})"));
    for (std::size_t i = 0; i < jittered.events.size(); ++i) {
        EXPECT_NEAR(jittered.events[i].start, 0.1 * i, 0.03 + 1e-9);
        EXPECT_GE(jittered.events[i].freq, 400.0 * std::exp2(-2.0 / 12.0) - 1e-9);
        EXPECT_LE(jittered.events[i].freq, 400.0 * std::exp2(2.0 / 12.0) + 1e-9);
    }
    // Bounds alone would also hold if no jitter were applied, so two neighbours must differ.
    EXPECT_NE(jittered.events[3].freq, jittered.events[4].freq);
}

// Falling stages follow a squared curve. Halfway through the decay, at 0.15, the level is 0.5 +
// 0.5 * 0.25 = 0.625; halfway through the release, at 0.6, it is 0.5 * 0.25 = 0.125.
TEST(Envelope, RisesDecaysHoldsAndReleases) {
    const Envelope env{.attack = 0.1, .decay = 0.1, .sustain = 0.5, .release = 0.2};
    const struct {
        double held, t, level;
    } cases[] = {
        {0.5, -0.1, 0.0},
        {0.5, 0.0, 0.0},
        {0.5, 0.05, 0.5},
        {0.5, 0.1, 1.0},
        {0.5, 0.15, 0.625},
        {0.5, 0.2, 0.5},
        {0.5, 0.45, 0.5},
        {0.5, 0.6, 0.125},
        {0.5, 0.7, 0.0},
        {0.5, 2.0, 0.0},
        // Let go during the attack: the release starts from where the level had got to.
        {0.05, 0.15, 0.125},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(envelopeLevel(env, c.held, c.t), c.level, 1e-9) << "held " << c.held << " t " << c.t;
}

// Leaves the recipe's peak at its default of 0.8, which the loudness check below depends on.
Recipe oneEvent(Event event, double length, bool loop) {
    Recipe recipe;
    recipe.length = length;
    recipe.loop = loop;
    recipe.events.push_back(event);
    return recipe;
}

// With no attack, decay or release the level is flat from the first sample and the sound stops at
// its duration, so energy can be placed exactly in time.
Event tone(double freq, double start, double duration) {
    Event event;
    event.freq = freq;
    event.start = start;
    event.duration = duration;
    event.voice.envelope = {.attack = 0.0, .decay = 0.0, .sustain = 1.0, .release = 0.0};
    return event;
}

TEST(Render, SineHasItsPitchAndIsNormalisedToThePeak) {
    const auto samples = render(oneEvent(tone(440.0, 0.0, 1.0), 1.0, false));
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(kSampleRate));
    int crossings = 0;
    float loudest = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
        loudest = std::max(loudest, std::abs(samples[i]));
    }
    // A sine crosses zero twice a cycle, so 440 cycles give 880. The margin of 2 covers crossings
    // that fall at the ends of the clip.
    EXPECT_NEAR(crossings, 880, 2);
    EXPECT_NEAR(loudest, 0.8f, 1e-4f);
}

// The windows stop 0.01 s short of where the tail should begin and end, so rounding to whole
// samples can't upset them. The wrapped tail fills 0 to 0.1 s; at a peak of 0.8 its energy is near
// 1270, far above the threshold of 100.
TEST(Render, LoopsWrapTheirTailOntoTheStart) {
    const auto energy = [](const std::vector<float>& s, double from, double to) {
        double sum = 0.0;
        for (auto i = static_cast<std::size_t>(from * kSampleRate); i < static_cast<std::size_t>(to * kSampleRate); ++i)
            sum += s[i] * s[i];
        return sum;
    };
    const Event lateNote = tone(300.0, 0.9, 0.2);  // rings 0.1 s past the end of a 1 s clip

    const auto looped = render(oneEvent(lateNote, 1.0, true));
    ASSERT_EQ(looped.size(), static_cast<std::size_t>(kSampleRate));
    EXPECT_GT(energy(looped, 0.0, 0.09), 100.0);
    // Exact zero is fair here: no event adds anything to these samples, and scaling keeps them at
    // zero.
    EXPECT_EQ(energy(looped, 0.11, 0.89), 0.0);

    const auto cut = render(oneEvent(lateNote, 1.0, false));
    EXPECT_EQ(energy(cut, 0.0, 0.89), 0.0);
}

TEST(Render, NoiseIsSeededAndTheLowpassDarkensIt) {
    // A frequency of 0 is fine for noise, which draws a random value per sample and ignores the
    // phase.
    Event noise = tone(0.0, 0.0, 0.5);
    noise.voice.wave = Wave::Noise;
    const auto first = render(oneEvent(noise, 0.5, false));
    EXPECT_EQ(first, render(oneEvent(noise, 0.5, false)));
    noise.seed = 2;
    EXPECT_NE(first, render(oneEvent(noise, 0.5, false)));

    // Roughness: energy of sample-to-sample steps against the signal's own energy. White noise
    // scores about 2; noise under a 500 Hz cutoff far less.
    const auto roughness = [](const std::vector<float>& s) {
        double steps = 0.0, power = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            steps += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
            power += s[i] * s[i];
        }
        return steps / power;
    };
    EXPECT_GT(roughness(first), 1.5);
    noise.voice.lowpass = 500.0;
    EXPECT_LT(roughness(render(oneEvent(noise, 0.5, false))), 0.05);
    // Switched off again so that the highpass is measured alone. Keeping mostly fast changes
    // pushes the ratio above white noise's 2, towards its ceiling of 4.
    noise.voice.lowpass = 0.0;
    noise.voice.highpass = 8000.0;
    EXPECT_GT(roughness(render(oneEvent(noise, 0.5, false))), 2.5);
}

// Guards the scaling step: dividing the peak by a loudest sample of 0 would give infinity, and
// infinity times 0 is NaN.
TEST(Render, SilenceStaysSilent) {
    Event quiet = tone(440.0, 0.0, 0.1);
    quiet.voice.gain = 0.0;
    for (const float s : render(oneEvent(quiet, 0.1, false))) ASSERT_EQ(s, 0.0f);
}

TEST(Wav, HeaderDescribesSixteenBitMonoAndTheDataSize) {
    // The two values outside [-1, 1] exercise the clamping, and four samples of two bytes make the
    // 8 data bytes.
    const auto bytes = encodeWav({0.0f, 1.5f, -1.5f, 0.5f}, 44100);
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kWavHeaderBytes + 8));
    const auto u32 = [&](std::size_t at) {
        // The top byte is widened to unsigned before its shift, because a plain int would have the
        // value run into the sign bit.
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    const auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    const auto tag = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
    EXPECT_EQ(tag(0), "RIFF");
    // The size excludes the tag and the size field itself: 52 bytes in total less 8.
    EXPECT_EQ(u32(4), 36u + 8u);
    EXPECT_EQ(tag(8), "WAVE");
    EXPECT_EQ(tag(12), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u);  // PCM
    EXPECT_EQ(u16(22), 1u);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 88200u);
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(tag(36), "data");
    EXPECT_EQ(u32(40), 8u);
    // Full scale is 32767 both ways, so -1.5 clamps to -32767 and not -32768. 0.5 scales to
    // 16383.5, which rounds away from zero to 16384.
    const std::int16_t expected[] = {0, 32767, -32767, 16384};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), expected[i]) << i;
}

}  // namespace
}  // namespace soundgen
