/*
 * Adds scenario script verbs that feed the microphone and check an audio source's playing state
 * and volume. Each verb pairs a checker, which looks only at the words of the line, with a runner,
 * which works on the live engine. The runners convert numbers without testing them, so they count
 * on the checker having accepted the line.
 */
#include "engine/audio/audio_script_verbs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/script/scenario_script.h"

namespace engine {
namespace {

using Problem = std::optional<std::string>;

// The whole word must be used up: for "0.5s" strtod stops at the "s", so it is refused. An empty
// word needs its own test because there the end pointer is already at the terminator. The finite
// test turns down "inf", "nan" and numbers too large for a double.
Problem notANumber(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    return word.empty() || *end != '\0' || !std::isfinite(value) ? Problem("\"" + word + "\" is not a number")
                                                                 : std::nullopt;
}

// The AudioSource on the object a line names, or why there is none.
AudioSource* sourceOn(ScriptRun& run, const std::string& path, std::string& problem) {
    // Returns null exactly when it fills in problem, so callers test the pointer and then report
    // the text.
    GameObject* object = run.object(path);
    AudioSource* source = object ? object->getComponent<AudioSource>() : nullptr;
    if (!object)
        problem = "no object \"" + path + "\"";
    else if (!source)
        problem = object->path() + " has no AudioSource";
    return source;
}

StepOutcome mic(ScriptRun& run, const ScriptLine& line) {
    AudioSystem* audio = run.engine().system<AudioSystem>();
    if (!audio) return run.fail("no audio system is running");
    const float seconds = std::strtof(line.arg(1).c_str(), nullptr);
    // Injected before the frames advance, so the sound is there while they run. The line takes as
    // many frames as its seconds cover, and the script stops if advancing fails.
    audio->microphone().inject(std::strtof(line.arg(0).c_str(), nullptr), seconds);
    return run.advance(framesFor(seconds)) ? StepOutcome::Continue : StepOutcome::Stop;
}

// expect playing OBJECT true|false: words are expect, playing, OBJECT, VALUE.
StepOutcome expectPlaying(ScriptRun& run, const ScriptLine& line) {
    std::string problem;
    AudioSource* source = sourceOn(run, line.arg(1), problem);
    if (!source) return run.fail(problem);
    const bool playing = source->isPlaying();
    // The checker lets through only "true" and "false", so anything but "true" means false here. A
    // failure reports the value found, not the one expected.
    return playing == (line.arg(2) == "true") ? StepOutcome::Continue : run.fail(playing ? "true" : "false");
}

StepOutcome expectVolume(ScriptRun& run, const ScriptLine& line) {
    std::string problem;
    AudioSource* source = sourceOn(run, line.arg(1), problem);
    if (!source) return run.fail(problem);
    // This is the component's own setting, so it can be checked whether or not a sound is playing.
    const float volume = source->volume;
    if (scriptValuesMatch(volume, std::strtod(line.arg(2).c_str(), nullptr))) return StepOutcome::Continue;
    // snprintf cuts off text that does not fit, so a very large volume is shortened in the message
    // and cannot overrun the buffer.
    char found[16];
    std::snprintf(found, sizeof found, "%.2f", volume);
    return run.fail(found);
}

}  // namespace

void registerAudioScriptVerbs() {
    ScriptVerbs& verbs = ScriptVerbs::global();
    verbs.add({"mic", 2, 2,
               [](const ScriptLine& line) -> Problem {
                   // Both words must be numbers before the range tests, because strtod gives 0 for
                   // other text and 0 would pass them.
                   if (auto p = notANumber(line.arg(0)); p) return p;
                   if (auto p = notANumber(line.arg(1)); p) return p;
                   const double amplitude = std::strtod(line.arg(0).c_str(), nullptr);
                   if (amplitude < 0.0 || amplitude > 1.0) return "a microphone amplitude is 0 to 1";
                   if (std::strtod(line.arg(1).c_str(), nullptr) < 0.0) return "seconds cannot be negative";
                   return std::nullopt;
               },
               mic});
    verbs.add({"expect playing", 3, 3,
               [](const ScriptLine& line) -> Problem {
                   if (line.argCount() != 3) return "expect playing OBJECT true|false";
                   if (line.arg(2) != "true" && line.arg(2) != "false")
                       return "expected true or false, not \"" + line.arg(2) + "\"";
                   return std::nullopt;
               },
               expectPlaying});
    // The second word of the verb counts as an argument: in "expect volume Dog 0.5" argument 0 is
    // "volume", 1 is "Dog" and 2 is "0.5". Hence three arguments, with the object at 1.
    verbs.add({"expect volume", 3, 3,
               [](const ScriptLine& line) -> Problem {
                   if (line.argCount() != 3) return "expect volume OBJECT VALUE";
                   return notANumber(line.arg(2));
               },
               expectVolume});
}

}  // namespace engine
