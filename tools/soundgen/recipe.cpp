/*
 * Turns a parsed JSON recipe into a flat list of timed events for the synth. parseRecipe settles
 * tempo and length first, because events and tracks are laid out against them, then appends what
 * addEvent and addTrack make to one shared list. Events scatter jittered copies of themselves,
 * while tracks go through parseNotes, which reads a small text notation into beats and
 * frequencies. Bad input ends in a RecipeError whose text starts with the path of the field, such
 * as "tracks[0].notes". Random choices hang on seeds mixed from the recipe's seed and the layer's
 * place in its list, so the same recipe gives the same events.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>

namespace soundgen {
namespace {

using nlohmann::json;

constexpr double kDefaultLegato = 0.9;  // notes a touch shorter than their beats, so repeats articulate
constexpr int kDefaultBeatsPerBar = 4;
// Beats are summed as doubles, so exact comparison would reject good bars: ten notes of 0.1 do not
// add up to exactly 1.
constexpr double kBeatTolerance = 1e-6;
// Noise seeds of track notes start far from those of plain events, so adding one kind of
// layer never reshuffles the other.
constexpr std::uint32_t kTrackSeedBase = 1u << 20;

// Since it never returns, callers such as parseWave can end on it without a return value.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw RecipeError(where + ": " + what); }

// Fields every event and track may carry: how it sounds.
constexpr std::string_view kVoiceKeys[] = {"wave",    "gain",    "envelope",  "vibrato",
                                           "tremolo", "lowpass", "lowpassTo", "highpass"};

// Typos in a recipe ("atack") would otherwise be silently ignored and the sound quietly wrong.
void checkKeys(const json& object, std::initializer_list<std::string_view> allowed, const std::string& where,
               std::span<const std::string_view> alsoAllowed = {}) {
    // A lookup on a JSON value that is not an object finds nothing, so without this test a bare
    // number or list would quietly take every default.
    if (!object.is_object()) fail(where, "expected an object");
    for (const auto& [key, value] : object.items()) {
        const bool known = std::find(allowed.begin(), allowed.end(), key) != allowed.end() ||
                           std::find(alsoAllowed.begin(), alsoAllowed.end(), key) != alsoAllowed.end();
        if (!known) fail(where, "unknown field \"" + key + "\"");
    }
}

// An absent key gives the fallback, but a present one of the wrong type is an error, an explicit
// null included.
double number(const json& object, const char* key, double fallback, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) fail(where + "." + key, "expected a number");
    return it->get<double>();
}

// Zero passes, despite the name; for fields such as tempo, length and lowpass the callers treat it
// as "not given".
double positive(const json& object, const char* key, double fallback, const std::string& where) {
    const double value = number(object, key, fallback, where);
    if (value < 0.0) fail(where + "." + key, "must not be negative");
    return value;
}

// A value that is not a string and a name not in the table end in the same error; there is no
// fallback to a default wave.
Wave parseWave(const json& value, const std::string& where) {
    static const std::pair<std::string_view, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},
    };
    if (value.is_string()) {
        for (const auto& [name, wave] : kWaves) {
            if (value.get<std::string>() == name) return wave;
        }
    }
    fail(where, "expected one of sine, square, triangle, saw, noise");
}

// Reads just the shared sound fields and does not check the object's own keys. The caller must
// have run checkKeys with kVoiceKeys first, or a misspelt field would pass unnoticed. Wave, gain
// and envelope fields left out keep the values a fresh Voice starts with.
Voice parseVoice(const json& object, const std::string& where) {
    Voice voice;
    if (const auto it = object.find("wave"); it != object.end()) voice.wave = parseWave(*it, where + ".wave");
    voice.gain = positive(object, "gain", voice.gain, where);
    if (const auto it = object.find("envelope"); it != object.end()) {
        const std::string at = where + ".envelope";
        checkKeys(*it, {"attack", "decay", "sustain", "release"}, at);
        Envelope& env = voice.envelope;
        env.attack = positive(*it, "attack", env.attack, at);
        env.decay = positive(*it, "decay", env.decay, at);
        // Too large is capped but negative is refused: 1.5 becomes 1, while -0.1 fails inside
        // positive before the clamp sees it.
        env.sustain = std::clamp(positive(*it, "sustain", env.sustain, at), 0.0, 1.0);
        env.release = positive(*it, "release", env.release, at);
    }
    if (const auto it = object.find("vibrato"); it != object.end()) {
        checkKeys(*it, {"rate", "depth"}, where + ".vibrato");
        voice.vibratoRate = positive(*it, "rate", 0.0, where + ".vibrato");
        voice.vibratoDepth = positive(*it, "depth", 0.0, where + ".vibrato");
    }
    if (const auto it = object.find("tremolo"); it != object.end()) {
        checkKeys(*it, {"rate", "depth"}, where + ".tremolo");
        voice.tremoloRate = positive(*it, "rate", 0.0, where + ".tremolo");
        voice.tremoloDepth = std::clamp(positive(*it, "depth", 0.0, where + ".tremolo"), 0.0, 1.0);
    }
    voice.lowpass = positive(object, "lowpass", 0.0, where);
    voice.lowpassTo = positive(object, "lowpassTo", 0.0, where);
    voice.highpass = positive(object, "highpass", 0.0, where);
    if (voice.lowpassTo > 0.0 && voice.lowpass <= 0.0) fail(where + ".lowpassTo", "needs a lowpass to sweep from");
    return voice;
}

// A note name wins over "freq" when both are given, and "freq" is then not even looked at.
double frequencyOf(const json& object, const std::string& where, double fallback) {
    if (const auto it = object.find("note"); it != object.end()) {
        if (!it->is_string()) fail(where + ".note", "expected a note name such as \"C5\"");
        try {
            return noteFrequency(it->get<std::string>());
        } catch (const RecipeError& e) {
            // noteFrequency knows only the name it was handed, so the error is thrown again with
            // the field's path in front.
            fail(where + ".note", e.what());
        }
    }
    return positive(object, "freq", fallback, where);
}

// "repeat" on an event scatters copies of it; the jitters keep a flock of chirps or a pot of
// bubbles from sounding like a machine.
void addEvent(const json& object, std::uint32_t layerSeed, double length, const std::string& where,
              std::vector<Event>& out) {
    checkKeys(object, {"freq", "note", "to", "start", "duration", "repeat"}, where, kVoiceKeys);
    Event event;
    event.voice = parseVoice(object, where);
    event.freq = frequencyOf(object, where, event.freq);
    event.to = positive(object, "to", 0.0, where);
    event.start = positive(object, "start", 0.0, where);
    if (object.contains("duration")) {
        event.duration = positive(object, "duration", 0.0, where);
    } else if (length > 0.0) {
        // With a length of 8 s and a start of 3 s this gives 5 s; a start past the end gives 0
        // rather than a negative duration. The length must come from the recipe, as one derived
        // from the events is not known yet.
        event.duration = std::max(0.0, length - event.start);  // a bed that lasts the whole clip
    } else {
        fail(where, "needs a duration (or the recipe a length)");
    }

    int count = 1;
    double every = 0.0, jitter = 0.0, pitchJitter = 0.0, gainJitter = 0.0;
    if (const auto it = object.find("repeat"); it != object.end()) {
        const std::string at = where + ".repeat";
        checkKeys(*it, {"count", "every", "jitter", "pitchJitter", "gainJitter"}, at);
        // Fractions are cut off, so 2.7 makes two copies, and a count of 0 makes none.
        count = static_cast<int>(positive(*it, "count", 1.0, at));
        every = positive(*it, "every", 0.0, at);
        jitter = positive(*it, "jitter", 0.0, at);
        pitchJitter = positive(*it, "pitchJitter", 0.0, at);
        gainJitter = std::clamp(positive(*it, "gainJitter", 0.0, at), 0.0, 1.0);
    }
    Rng rng(layerSeed);
    // Each copy takes its three draws in a fixed order (start, pitch, gain) even where a jitter is
    // zero. Turning one jitter on or off therefore leaves the draws behind the others unchanged.
    // Adding or reordering a draw would change the sound of existing recipes.
    for (int i = 0; i < count; ++i) {
        Event copy = event;
        copy.seed = mixSeed(layerSeed, static_cast<std::uint32_t>(i));
        copy.start = std::max(0.0, event.start + i * every + jitter * rng.symmetric());
        // Twelve semitones double the frequency, so a pitchJitter of 12 and a draw of 1 give a
        // ratio of 2. Start and target frequency share the ratio, which keeps the sweep's
        // interval, and a "to" of 0 stays 0.
        const double ratio = std::exp2(pitchJitter * rng.symmetric() / 12.0);  // jitter in semitones
        copy.freq *= ratio;
        copy.to *= ratio;
        copy.voice.gain *= 1.0 - gainJitter * rng.uniform();
        out.push_back(copy);
    }
}

struct Timing {
    double tempo = 0.0;  // beats per minute, 0 = no tracks possible
    int beatsPerBar = kDefaultBeatsPerBar;
    // Divides by the tempo, so callers make sure it is above zero first. At 120 beats per minute a
    // beat lasts 0.5 s.
    double beatSeconds() const { return 60.0 / tempo; }
};

// Writes the pattern out in full: every repeat of every note becomes events of its own, one for a
// hit and one for each tone of a chord.
void addTrack(const json& object, std::uint32_t layerSeed, const Timing& timing, const std::string& where,
              std::vector<Event>& out) {
    checkKeys(object, {"notes", "repeat", "legato", "transpose", "freq", "note", "to"}, where, kVoiceKeys);
    if (timing.tempo <= 0.0) fail(where, "tracks need the recipe's tempo");
    // JSON strings cannot break across lines, so a long tune may be a list of lines.
    std::string text;
    const auto notesField = object.find("notes");
    if (notesField != object.end() && notesField->is_string()) {
        text = notesField->get<std::string>();
    } else if (notesField != object.end() && notesField->is_array()) {
        for (const json& line : *notesField) {
            if (!line.is_string()) fail(where + ".notes", "expected lines of notes");
            // The added space keeps the last note of one line from running into the first of the
            // next.
            text += line.get<std::string>() + " ";
        }
    } else {
        fail(where + ".notes", "expected a string of notes, or a list of them");
    }

    std::vector<Note> notes;
    try {
        notes = parseNotes(text, timing.beatsPerBar);
    } catch (const RecipeError& e) {
        fail(where + ".notes", e.what());
    }
    const Voice voice = parseVoice(object, where);
    const double legato = std::clamp(positive(object, "legato", kDefaultLegato, where), 0.01, 1.0);
    const double hitFreq = frequencyOf(object, where, 440.0);
    const double hitTo = positive(object, "to", 0.0, where);
    const int repeat = std::max(1, static_cast<int>(positive(object, "repeat", 1.0, where)));
    const double transpose = std::exp2(number(object, "transpose", 0.0, where) / 12.0);  // in semitones
    // Rests are kept in the list of notes, so one at the end counts towards the pattern: "C4 r:3"
    // is 4 beats long and its second round starts on beat 4.
    const double patternBeats = notes.empty() ? 0.0 : notes.back().beat + notes.back().beats;

    // Runs on across repeats and chord tones, so each event of the track is mixed from a number of
    // its own. Rests use none up.
    std::uint32_t index = 0;
    for (int r = 0; r < repeat; ++r) {
        for (const Note& note : notes) {
            Event event;
            event.voice = voice;
            event.start = (r * patternBeats + note.beat) * timing.beatSeconds();
            // Legato shortens the sound but not the spacing: at 120 beats per minute and 0.9, a
            // one-beat note sounds for 0.45 s and the next still starts after 0.5 s.
            event.duration = note.beats * timing.beatSeconds() * legato;
            if (note.hit) {
                event.freq = hitFreq;
                event.to = hitTo;
                event.seed = mixSeed(layerSeed, index++);
                out.push_back(event);
            }
            for (const double freq : note.freqs) {
                // Transposing touches the named pitches alone; hits keep the track's own
                // frequency.
                event.freq = freq * transpose;
                event.seed = mixSeed(layerSeed, index++);
                out.push_back(event);
            }
        }
    }
}

double parseBeats(std::string_view text, std::string_view token) {
    double beats = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    // The number must use up the whole text, so "1/2" is refused instead of being read as 1. Zero
    // is refused too, and the message shows the full token.
    if (error != std::errc() || end != text.data() + text.size() || beats <= 0.0)
        throw RecipeError("bad length in \"" + std::string(token) + "\"");
    return beats;
}

}  // namespace

double noteFrequency(std::string_view name) {
    // Semitones above C of the same octave, for the letters A..G.
    static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};
    const auto bad = [&]() { return RecipeError("not a note name: \"" + std::string(name) + "\""); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kLetterSemitone[name[0] - 'A'];
    std::size_t pos = 1;
    // The accidental moves the semitone without wrapping it into 0..11, so "Bb3" gives 10 and
    // "Cb4" gives -1; the sum below carries that into the neighbouring octave.
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    int octave = 0;
    const char* first = name.data() + pos;
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, octave);
    // The octave is required and must end the name, so "C#" and "C4x" both fail.
    if (first == last || error != std::errc() || end != last || octave < -1 || octave > 9) throw bad();
    // MIDI numbering: C4 is 60, A4 (440 Hz) is 69. "Cb4" is B3 and "B#3" is C4, as musicians mean.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Notes follow each other without gaps, each starting where the one before ended. Beats after the
// last bar line, or in a text without bar lines, are not checked against the bar.
std::vector<Note> parseNotes(std::string_view text, int beatsPerBar) {
    std::vector<Note> notes;
    double beat = 0.0;
    double barLine = 0.0;  // beat of the last bar line passed
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ' || text[pos] == '\n' || text[pos] == '\t') {
            ++pos;
            continue;
        }
        const std::size_t stop = std::min(text.find_first_of(" \n\t", pos), text.size());
        const std::string_view token = text.substr(pos, stop - pos);
        pos = stop;

        if (token == "|") {
            // Bar lines are optional; where written they must close whole bars (a long rest may
            // span several), which catches a dropped or doubled note long before anyone hears
            // the loop drift.
            const double span = beat - barLine;
            const double bars = std::round(span / beatsPerBar);
            if (beat == 0.0) continue;  // a leading bar line, as some like to write
            // In 4/4 a span of 8 rounds to 2 bars and passes, while 3.5 rounds to 1 bar, is off by
            // 0.5 and fails. Two bar lines in a row span 0 beats and fail as less than one bar.
            if (bars < 1.0 || std::abs(span - bars * beatsPerBar) > kBeatTolerance) {
                // Counts from 1 and names the first bar since the last good line: with that line
                // at beat 8 in 4/4, it is bar 3.
                const int bar = static_cast<int>(std::lround(barLine / beatsPerBar)) + 1;
                char spanText[32];
                std::snprintf(spanText, sizeof spanText, "%g", span);
                throw RecipeError("bar " + std::to_string(bar) + " has " + spanText + " beats, expected " +
                                  std::to_string(beatsPerBar));
            }
            barLine = beat;
            continue;
        }

        const std::size_t colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        Note note;
        note.beat = beat;
        // A token without a colon lasts one beat; "C4:" with nothing after it is an error.
        note.beats = colon == std::string_view::npos ? 1.0 : parseBeats(token.substr(colon + 1), token);
        if (pitch == "x") {
            note.hit = true;
        } else if (pitch != "r") {
            std::size_t start = 0;
            // The test includes the end of the text, so a trailing plus as in "C4+" leaves an
            // empty name that noteFrequency rejects. "C4+E4" reads from 0 and 3, then stops at 6.
            while (start <= pitch.size()) {
                const std::size_t plus = std::min(pitch.find('+', start), pitch.size());
                note.freqs.push_back(noteFrequency(pitch.substr(start, plus - start)));
                start = plus + 1;
            }
        }
        beat += note.beats;
        notes.push_back(std::move(note));
    }
    return notes;
}

Recipe parseRecipe(const json& object) {
    checkKeys(object, {"length", "bars", "loop", "peak", "seed", "tempo", "beatsPerBar", "events", "tracks"}, "recipe");
    Recipe recipe;
    Timing timing;
    timing.tempo = positive(object, "tempo", 0.0, "recipe");
    // Fractions are dropped before the check, so 3.9 counts as 3 and 0.5 fails as 0.
    timing.beatsPerBar = static_cast<int>(positive(object, "beatsPerBar", kDefaultBeatsPerBar, "recipe"));
    if (timing.beatsPerBar < 1) fail("recipe.beatsPerBar", "must be at least 1");

    if (const auto it = object.find("loop"); it != object.end()) {
        if (!it->is_boolean()) fail("recipe.loop", "expected true or false");
        recipe.loop = it->get<bool>();
    }
    recipe.peak = std::clamp(positive(object, "peak", recipe.peak, "recipe"), 0.0, 1.0);
    const auto seed = static_cast<std::uint32_t>(positive(object, "seed", 1.0, "recipe"));

    if (object.contains("length") && object.contains("bars")) fail("recipe", "give length or bars, not both");
    recipe.length = positive(object, "length", 0.0, "recipe");
    if (const double bars = positive(object, "bars", 0.0, "recipe"); bars > 0.0) {
        if (timing.tempo <= 0.0) fail("recipe.bars", "needs a tempo");
        // Four bars of four beats at 120 beats per minute make 16 * 0.5 = 8 s.
        recipe.length = bars * timing.beatsPerBar * timing.beatSeconds();
    }

    if (const auto it = object.find("events"); it != object.end()) {
        if (!it->is_array()) fail("recipe.events", "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            addEvent((*it)[i], mixSeed(seed, static_cast<std::uint32_t>(i)), recipe.length,
                     "events[" + std::to_string(i) + "]", recipe.events);
        }
    }
    if (const auto it = object.find("tracks"); it != object.end()) {
        if (!it->is_array()) fail("recipe.tracks", "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The offset keeps track 0 from sharing a seed number with event 0.
            addTrack((*it)[i], mixSeed(seed, kTrackSeedBase + static_cast<std::uint32_t>(i)), timing,
                     "tracks[" + std::to_string(i) + "]", recipe.events);
        }
    }

    // Without a given length the clip runs to the latest end among its events. A loop may not rely
    // on that, so it must state its length.
    if (recipe.length <= 0.0) {
        if (recipe.loop) fail("recipe", "a loop needs a length or bars");
        for (const Event& event : recipe.events) recipe.length = std::max(recipe.length, event.end());
    }
    if (recipe.length <= 0.0) fail("recipe", "makes no sound");
    return recipe;
}

}  // namespace soundgen
