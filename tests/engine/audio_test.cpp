/*
 * Runs the engine's audio layer end to end: clips are parsed from WAV files written on the spot,
 * sources play them into a sink that records what was played, and microphone input is filled into
 * a recording whose newest samples are measured for loudness. Most checks run on a headless engine
 * where a frame advances the game clock by 0.02 s, so frame counts in the tests translate directly
 * into sound lengths and sample counts. AudioTest builds its platform, engine and audio system in
 * that order, because each is handed to the next. The SDL checks at the end use real time instead
 * and are skipped where no device opens.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_components.h"
#include "engine/audio/audio_script_verbs.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"
#include "engine/audio/microphone_service.h"
#include "engine/audio/recording_sink.h"
#include "engine/audio/scripted_capture.h"
#include "engine/core/log.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_microphone.h"
#include "engine/script/scenario_script.h"
#include "temp_assets.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kClipRate = 8000;
constexpr int kGameWindow = 128;  // the dyeing game measures the newest 128 samples

// Writes the low bytes of value least significant first, whatever the host's byte order, as RIFF
// requires. For example 22050 (0x5622) in 4 bytes comes out as 22 56 00 00.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A silent 16-bit PCM WAV, with a LIST chunk of odd size before the samples as sound editors
// write them: the reader has to walk the chunks (and their padding) to find the length.
void writeWav(const fs::path& file, int frequency, double seconds, int channels = 1) {
    // Clip names such as "a_sounds/short" contain a folder, which an output stream would not
    // create by itself.
    fs::create_directories(file.parent_path());
    // Rounded rather than truncated, so a product that lands just below a whole number does not
    // lose a frame: 1.5 s at 22050 Hz is 33075 frames.
    const auto frames = static_cast<std::uint32_t>(std::lround(seconds * frequency));
    // One frame holds a 2-byte sample for each channel, so mono takes 2 bytes and stereo 4.
    const std::uint32_t blockAlign = 2u * static_cast<std::uint32_t>(channels);
    const std::uint32_t dataBytes = frames * blockAlign;
    const std::string info = "INFOISFT";
    const auto listBytes = static_cast<std::uint32_t>(info.size() + 1);  // odd: one pad byte follows
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own 8-byte header but counts the pad byte after the LIST chunk.
    // For the half-second mono clip at 8000 Hz that is 4 + 24 + 18 + 8008 = 8054.
    put(out, 4 + (8 + 16) + (8 + listBytes + 1) + (8 + dataBytes), 4);
    out << "WAVEfmt ";
    // The format chunk: a 16-byte body with format 1 (PCM), channel count, frame rate, bytes per
    // second, bytes per frame and bits per sample. The order and widths are fixed by the WAV
    // format.
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(frequency), 4);
    put(out, static_cast<std::uint32_t>(frequency) * blockAlign, 4);
    put(out, blockAlign, 2);
    put(out, 16, 2);
    out << "LIST";
    put(out, listBytes, 4);
    out << info;
    // The 'x' is the ninth byte of the chunk body and the zero is its padding. The pad is not part
    // of listBytes, so a reader that trusts the size alone lands one byte before "data".
    out.put('x').put('\0');
    out << "data";
    put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < dataBytes; ++i) out.put('\0');
}

using testing::CheckingContext;

// A fresh asset folder per test: the clip cache is keyed by file, so no test sees another's clip.
class TempAssets : public testing::TempAssets {
public:
    // The extension is added here because AudioClip::load takes the path without it, so the same
    // string serves for both calls.
    void sound(const std::string& path, double seconds) { writeWav(dir() / (path + ".wav"), kClipRate, seconds); }
};

// The loudness the dyeing game measures: the largest square among the 128 samples before the
// write position (0 while fewer exist).
float loudness(const RecordingClip& clip, int position) {
    // The window starts 129 samples back: at position 129 it covers samples 0 to 127, and at 128
    // or less the result is 0. A looping recording that has just wrapped has a small position
    // again and so also measures 0 for a moment.
    const int from = position - (kGameWindow + 1);
    if (from < 0) return 0.0f;
    std::vector<float> samples(kGameWindow);
    clip.getData(samples, from);
    float level = 0.0f;
    // Squaring makes negative peaks count like positive ones, and means thresholds compare with
    // amplitude squared.
    for (float s : samples) level = std::max(level, s * s);
    return level;
}

// A headless engine with its audio system, a scratch asset folder and a few clips.
class AudioTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the clip files are written after
    // the audio system exists but before a test loads them.
    AudioTest() {
        assets.sound("a_sounds/short", 0.5);
        assets.sound("a_sounds/music", 3.0);
    }

    // Creates an active object with a source on it. Turning playOnAwake off leaves the moment of
    // starting to the test's own play() call. The reference belongs to the scene's object and
    // lasts only as long as that object.
    AudioSource& source(const std::string& object, const std::string& clip, bool loop = false) {
        auto* s = engine.scene().createObject(object)->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = AudioClip::load(clip);
        s->loop = loop;
        return *s;
    }
    RecordingSink& sink() { return *audio.sink(); }
    double now() const { return engine.clocks().gameTime; }

    // Declaration order matters here: the engine holds on to the platform and the audio system to
    // the engine, and members are destroyed in reverse.
    TempAssets assets;
    HeadlessPlatform platform;
    Engine engine{platform, nullptr, nullptr};
    AudioSystem audio{engine};
};

TEST(VolumeTest, EverySetClampsToTheUnitRange) {
    // The ends are compared exactly because clamping yields exactly 0 or 1. NaN needs its own row,
    // since every ordered comparison with it is false and a clamp built on comparisons can let it
    // through.
    const struct {
        float set;
        float expected;
    } cases[] = {{-0.5f, 0.0f},
                 {0.0f, 0.0f},
                 {0.3f, 0.3f},
                 {1.0f, 1.0f},
                 {1.7f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        Volume v = c.set;
        EXPECT_EQ(static_cast<float>(v), c.expected) << "set " << c.set;
    }

    // Ramps written as += / -= stop at the ends, as the music and ambience fades rely on.
    Volume ramp = 0.9f;
    ramp += 0.5f;
    EXPECT_EQ(static_cast<float>(ramp), 1.0f);
    // Starts from the clamped 1.0, not from the 1.4 that 0.9 + 0.5 would have been. Had the
    // overshoot been kept, the result would be 1.15 rather than 0.75.
    ramp -= 0.25f;
    EXPECT_FLOAT_EQ(ramp, 0.75f);
    ramp -= 3.0f;
    EXPECT_EQ(static_cast<float>(ramp), 0.0f);

    // Scene data and scripts set the field through the registry: clamped too.
    registerAudioComponents(Registry::global());
    AudioSource source;
    CheckingContext context;
    const FieldInfo* field = Registry::global().find("AudioSource")->field("volume");
    // read() returns an error that converts to false when there is none, so ASSERT_FALSE means the
    // value was accepted. Out-of-range numbers are clamped without an error, while a value that is
    // not a number is reported.
    ASSERT_FALSE(field->read(source, Json(2.5), context));
    EXPECT_EQ(static_cast<float>(source.volume), 1.0f);
    ASSERT_FALSE(field->read(source, Json(-1), context));
    EXPECT_EQ(static_cast<float>(source.volume), 0.0f);
    EXPECT_TRUE(field->read(source, Json("loud"), context));
}

TEST(AudioClipTest, LengthComesFromTheWavHeader) {
    TempAssets assets;
    // Stereo at a rate other than kClipRate makes the length depend on both header fields: 132300
    // data bytes / 4 per frame / 22050 = 1.5 s. Forgetting the channels would give 3 s.
    writeWav(assets.dir() / "a_sounds/stereo.wav", 22050, 1.5, 2);
    assets.sound("a_sounds/click", 0.25);

    const AudioClipPtr stereo = AudioClip::load("a_sounds/stereo");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->frequency(), 22050);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_DOUBLE_EQ(stereo->length(), 1.5);
    EXPECT_DOUBLE_EQ(AudioClip::load("a_sounds/click")->length(), 0.25);
    // Compares the pointers, so it checks that the second load returns the same clip object and
    // not an equal copy.
    EXPECT_EQ(AudioClip::load("a_sounds/click"), AudioClip::load("a_sounds/click")) << "loaded once, shared";
}

TEST(AudioClipTest, FilesThatAreNotPlayableWavsAreRefusedWithAReason) {
    TempAssets assets;
    std::ofstream(assets.dir() / "text.wav") << "just some words, not a sound";
    // The explicit length of 12 is needed because the literal contains zero bytes, and a string
    // built without it would end after the fifth character. The result is a well-formed header
    // with no chunks after it.
    std::ofstream(assets.dir() / "headless.wav", std::ios::binary) << std::string("RIFF\x04\0\0\0WAVE", 12);
    const struct {
        const char* path;
        const char* reason;
    } cases[] = {
        {"text", "is not a WAV file"},
        {"headless", "has no samples"},
        {"absent", "cannot be opened"},
        {"../escape", "is not a sound resource path"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a reason logged for one path cannot satisfy the check
        // for the next.
        LogCapture log;
        EXPECT_FALSE(AudioClip::load(c.path)) << c.path;
        EXPECT_TRUE(log.contains(c.reason)) << c.path << ": " << log.joined();
    }
}

TEST(AudioClipTest, AClipFieldReportsAMissingSoundToTheChecker) {
    TempAssets assets;
    assets.sound("a_sounds/farm", 1.0);
    CheckingContext context;
    AudioClipPtr clip;

    // An empty error means success. Writing the field gives back the resource path it was read
    // from, so a clip survives a round trip through scene data.
    EXPECT_FALSE(FieldTraits<AudioClipPtr>::read(Json("a_sounds/farm"), clip, context));
    ASSERT_TRUE(clip);
    EXPECT_EQ(FieldTraits<AudioClipPtr>::write(clip), Json("a_sounds/farm"));

    const FieldError missing = FieldTraits<AudioClipPtr>::read(Json("a_sounds/nowhere"), clip, context);
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("a_sounds/nowhere"), std::string::npos);

    EXPECT_FALSE(FieldTraits<AudioClipPtr>::read(Json(nullptr), clip, context));
    EXPECT_FALSE(clip) << "null clears the field";
}

TEST(RecordingSinkTest, ASoundThatDoesNotLoopEndsWhenItsLengthHasPassed) {
    TempAssets assets;
    assets.sound("a_sounds/click", 0.5);
    const AudioClipPtr click = AudioClip::load("a_sounds/click");
    double t = 10.0;
    // The sink takes its time from this function. Capturing t by reference lets the test move time
    // by assignment, without an engine.
    RecordingSink sink([&t] { return t; });

    const VoiceId once = sink.play({*click, "Sound", 0.8f, false});
    const VoiceId looping = sink.play({*click, "Music", 1.0f, true});
    t = 10.4999;
    // The half-second clip began at 10.0, so it still plays at 10.4999 and is over exactly at
    // 10.5: the end itself is exclusive.
    EXPECT_TRUE(sink.isPlaying(once));
    t = 10.5;
    EXPECT_FALSE(sink.isPlaying(once));
    t = 100.0;
    EXPECT_TRUE(sink.isPlaying(looping));

    sink.stop(once);  // already over: keeps the end it had
    sink.stop(looping);
    EXPECT_FALSE(sink.isPlaying(looping));
    ASSERT_EQ(sink.played().size(), 2u);
    const PlayedSound& first = sink.played()[0];
    EXPECT_EQ(first.clip, "a_sounds/click");
    EXPECT_EQ(first.source, "Sound");
    EXPECT_FLOAT_EQ(first.volume, 0.8f);
    // stopTime is set only when a stop cut the sound off. This one ran out before stop() was
    // called, so its end is worked out as 10.0 + 0.5, whereas the looping voice has no natural end
    // and takes the time of its stop, 100.
    EXPECT_FALSE(first.stopTime);
    EXPECT_DOUBLE_EQ(*first.endTime(), 10.5);
    EXPECT_DOUBLE_EQ(*sink.played()[1].endTime(), 100.0);
    EXPECT_FALSE(sink.isPlaying(kNoVoice));
    // An id that was never handed out answers false like kNoVoice, so callers may ask about any
    // id.
    EXPECT_FALSE(sink.isPlaying(99));
}

TEST_F(AudioTest, ASourceRecordsWhatItPlaysAndStops) {
    AudioSource& sound = source("Sound", "a_sounds/short");
    sound.volume = 0.6f;
    sound.play();
    EXPECT_TRUE(sound.isPlaying());
    engine.runFrames(24);  // 0.48 s
    EXPECT_TRUE(sound.isPlaying());
    engine.runFrames(2);  // 0.52 s: the half-second clip is over
    EXPECT_FALSE(sound.isPlaying());

    sound.play();
    // No frame runs between play() and this reading, so it equals the start time the sink records.
    const double restarted = now();
    sound.volume = 0.2f;  // later changes leave the record of how it started
    engine.runFrames(5);
    sound.play();  // a second play cuts the first off
    engine.runFrames(5);
    sound.stop();
    EXPECT_FALSE(sound.isPlaying());

    // Three plays, three records, in order. With 5 frames of 0.02 s between events, the second is
    // cut off by the third 0.1 s after restarted, and the third is stopped at 0.2 s. The tolerance
    // absorbs the rounding from summing frame times.
    const auto played = sink().playedBy("Sound");
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[0]->volume, 0.6f);
    EXPECT_FLOAT_EQ(played[1]->volume, 0.6f);
    EXPECT_NEAR(played[1]->startTime, restarted, 1e-9);
    EXPECT_NEAR(*played[1]->stopTime, restarted + 0.1, 1e-9);
    EXPECT_FLOAT_EQ(played[2]->volume, 0.2f);
    EXPECT_NEAR(*played[2]->stopTime, restarted + 0.2, 1e-9);
}

TEST_F(AudioTest, ALoopPlaysUntilStoppedOrItsObjectIsDeactivated) {
    AudioSource& music = source("Music", "a_sounds/music", true);
    AudioSource& other = source("Other", "a_sounds/music", true);
    music.play();
    other.play();
    engine.runFrames(250);  // 5 s of a 3 s clip
    EXPECT_TRUE(music.isPlaying());

    // Two different ways of silencing a source: deactivating the whole object, and disabling only
    // the component. Both have to stop the voice, or a loop would go on with nothing left to end
    // it.
    music.gameObject().setActive(false);
    other.setEnabled(false);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(other.isPlaying());
    EXPECT_TRUE(sink().playedBy("Music")[0]->stopTime);
    EXPECT_TRUE(sink().playedBy("Other")[0]->loop);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceComesAlive) {
    GameObject* hub = engine.scene().createObject("Hub");
    // The object must be inactive before the component is added. On an active object the source
    // would wake inside addComponent, before its clip is set.
    hub->setActive(false);
    auto* ambience = hub->addComponent<AudioSource>();
    ambience->clip = AudioClip::load("a_sounds/music");
    EXPECT_TRUE(sink().played().empty());
    hub->setActive(true);
    EXPECT_TRUE(ambience->isPlaying());

    // This source keeps the default playOnAwake and lives on an active object, so both its waking
    // and the explicit play() must leave no record. That is why the count stays at the one
    // ambience sound.
    auto* silent = engine.scene().createObject("Empty")->addComponent<AudioSource>();
    silent->play();  // no clip: nothing to play
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(sink().played().size(), 1u);
}

TEST(RecordingClipTest, ALoopingRecordingWrapsAndReadsBackAroundItsEnd) {
    RecordingClip clip(10, 1, true);  // ten samples
    std::vector<float> first(7), second(6);
    std::iota(first.begin(), first.end(), 1.0f);    // 1 .. 7
    std::iota(second.begin(), second.end(), 8.0f);  // 8 .. 13
    // Fills slots 0 to 6. The next six samples put 8, 9, 10 in slots 7 to 9 and then 11, 12, 13
    // over slots 0 to 2, leaving the position at 13 - 10 = 3.
    clip.write(first);
    EXPECT_EQ(clip.position(), 7);
    clip.write(second);
    EXPECT_EQ(clip.position(), 3);

    std::vector<float> all(10);
    clip.getData(all, 0);
    EXPECT_EQ(all, (std::vector<float>{11, 12, 13, 4, 5, 6, 7, 8, 9, 10}));
    std::vector<float> acrossTheEnd(5);
    // Reads slots 8 and 9, then continues at 0 to 2. The offset -2 below means 10 - 2 = 8 and so
    // gives the same five samples.
    clip.getData(acrossTheEnd, 8);
    EXPECT_EQ(acrossTheEnd, (std::vector<float>{9, 10, 11, 12, 13}));
    clip.getData(acrossTheEnd, -2);  // an offset before the start counts back from the end
    EXPECT_EQ(acrossTheEnd, (std::vector<float>{9, 10, 11, 12, 13}));
    // Every slot has been written, yet a looping recording does not count as full because it can
    // always take more.
    EXPECT_FALSE(clip.full());
}

TEST(RecordingClipTest, ARecordingThatDoesNotLoopStopsWhenFull) {
    RecordingClip clip(4, 1, false);
    const std::vector<float> samples{1, 2, 3, 4, 5, 6};
    clip.write(std::span(samples).first(2));
    std::vector<float> read(4);
    clip.getData(read, 0);
    EXPECT_EQ(read, (std::vector<float>{1, 2, 0, 0})) << "not yet recorded reads as silence";
    // Only two slots are left, so 1 and 2 go into slots 2 and 3 and the other four samples are
    // dropped. The position then stays at 4, the length, instead of wrapping to 0.
    clip.write(samples);
    EXPECT_TRUE(clip.full());
    EXPECT_EQ(clip.position(), 4);
    clip.getData(read, 0);
    EXPECT_EQ(read, (std::vector<float>{1, 2, 1, 2}));
}

TEST(RecordingClipTest, ALongRecordingKeepsItsNewestSamplesAcrossTheRetainedBuffer) {
    // 999 s at 44100 Hz is longer than what is kept; the newest samples must still read back
    // exactly where the write position says, and what was dropped reads as silence.
    RecordingClip clip(44100, 999, true);
    // Goes 1000 samples past what is kept, so the oldest 1000 must be gone, while the position
    // still counts everything written.
    const int total = RecordingClip::kRetainedSamples + 1000;
    std::vector<float> samples(static_cast<size_t>(total));
    // A repeating ramp gives neighbouring samples different values, so reading back one slot off
    // would show. Sample 1 was written as 0.001, which also lets the silence check below tell
    // dropped samples from kept ones.
    for (int i = 0; i < total; ++i) samples[static_cast<size_t>(i)] = static_cast<float>(i % 1000) / 1000.0f;
    clip.write(samples);
    ASSERT_EQ(clip.position(), total);

    std::vector<float> newest(kGameWindow);
    clip.getData(newest, total - kGameWindow);
    for (int i = 0; i < kGameWindow; ++i)
        EXPECT_FLOAT_EQ(newest[static_cast<size_t>(i)], samples[static_cast<size_t>(total - kGameWindow + i)]);
    std::vector<float> oldest(4);
    clip.getData(oldest, 0);
    EXPECT_EQ(oldest, (std::vector<float>(4, 0.0f)));
}

TEST_F(AudioTest, TheScriptedMicrophoneAdvancesWithGameTimeAndHearsInjectedInput) {
    const std::vector<std::string> devices = Microphone::devices();
    ASSERT_EQ(devices, (std::vector<std::string>{ScriptedCapture::kDeviceName}));
    const auto clip = Microphone::start(devices[0], true, 999, 44100);
    ASSERT_TRUE(clip);
    // The empty name and the listed name must reach the same recording, and the test mixes them on
    // purpose from here on.
    EXPECT_TRUE(Microphone::isRecording(""));  // "" is the first device
    EXPECT_EQ(Microphone::getPosition(devices[0]), 0);

    engine.runFrames(10);
    EXPECT_EQ(Microphone::getPosition(devices[0]), 10 * 882);  // 0.02 s at 44100 Hz a frame
    EXPECT_EQ(loudness(*clip, Microphone::getPosition("")), 0.0f);

    // The tone's peaks land on samples, so what the game measures is the amplitude squared:
    // 0.5 measures exactly the 0.25 that the game still counts as quiet.
    for (const float amplitude : {0.6f, 0.5f}) {
        // 0.1 s of tone covers five frames. Each frame records 882 samples, far more than the 129
        // that loudness() looks back, so every measurement sees the latest frame alone and the
        // sixth is exactly silent.
        audio.microphone().inject(amplitude, 0.1);
        for (int frame = 0; frame < 5; ++frame) {
            engine.runFrame();
            EXPECT_FLOAT_EQ(loudness(*clip, Microphone::getPosition("")), amplitude * amplitude) << frame;
        }
        engine.runFrame();
        EXPECT_EQ(loudness(*clip, Microphone::getPosition("")), 0.0f) << "injection lasts 0.1 s";
    }

    Microphone::end("");
    EXPECT_FALSE(Microphone::isRecording(devices[0]));
    // After end() the position reads 0. A recording that merely ran full keeps its last position
    // instead, as the next test shows.
    EXPECT_EQ(Microphone::getPosition(devices[0]), 0);
}

TEST_F(AudioTest, AShortLoopingRecordingWrapsItsWritePosition) {
    const auto clip = Microphone::start("", true, 1, 1000);  // 1000 samples, 20 a frame
    engine.runFrames(60);
    // 60 frames of 20 samples make 1200, which wraps once around the 1000 to 200.
    EXPECT_EQ(Microphone::getPosition(""), 200);
    EXPECT_EQ(clip->position(), 200);
    EXPECT_TRUE(Microphone::isRecording(""));

    // Starting again on the same device replaces the running recording. The first clip stays
    // readable through its shared pointer but receives nothing more, so it rests at 200 while the
    // new one stops at 1000 of the 1200 samples offered.
    const auto once = Microphone::start("", false, 1, 1000);
    engine.runFrames(60);
    EXPECT_EQ(Microphone::getPosition(""), 1000);
    EXPECT_FALSE(Microphone::isRecording("")) << "a recording that does not loop ends when full";
    EXPECT_EQ(clip->position(), 200) << "the replaced recording no longer advances";
}

// A microphone that is listed but will not open.
class RefusingCapture : public CaptureBackend {
public:
    std::vector<std::string> deviceNames() const override { return {"Broken microphone"}; }
    // The device shows up in the list and fails only here, so a non-empty list does not promise a
    // stream.
    std::unique_ptr<CaptureStream> open(const std::string&, std::shared_ptr<RecordingClip>) override { return nullptr; }
};

// A microphone that records silence until it is unplugged; then it hands over nothing more.
class UnpluggedCapture : public CaptureBackend {
public:
    class Stream : public CaptureStream {
    public:
        // Keeps a reference to the backend's flag, so a test can unplug a stream that is already
        // open. The backend must therefore outlive its streams.
        Stream(std::shared_ptr<RecordingClip> clip, const bool& unplugged) : clip_(std::move(clip)), unplugged_(unplugged) {}
        // Ignores the tone amplitude: a blow heard in a test with this device cannot have come
        // through this stream.
        void step(double seconds, float) override {
            if (!unplugged_) clip_->write(std::vector<float>(static_cast<size_t>(seconds * clip_->frequency()), 0.0f));
        }
        // This is how the owner of the stream learns that the device is gone and the recording
        // needs another source of samples.
        bool lost() const override { return unplugged_; }

    private:
        std::shared_ptr<RecordingClip> clip_;
        const bool& unplugged_;
    };

    std::vector<std::string> deviceNames() const override { return {"USB microphone"}; }
    std::unique_ptr<CaptureStream> open(const std::string&, std::shared_ptr<RecordingClip> clip) override {
        return std::make_unique<Stream>(std::move(clip), unplugged);
    }
    bool unplugged = false;
};

TEST(MicrophoneFallbackTest, SpaceOrTheBlowControlIsLoudInputWhereverNoMicrophoneRecords) {
    struct Machine {
        const char* name;
        // A factory rather than a finished backend, because the AudioSystem built for each machine
        // takes ownership of its own.
        std::function<std::unique_ptr<CaptureBackend>()> capture;
        bool capturing;  // a device fills the recording
    };
    UnpluggedCapture* unplugging = nullptr;
    const Machine machines[] = {
        {"no microphone listed", [] { return nullptr; }, false},
        {"capture fails", [] { return std::make_unique<RefusingCapture>(); }, false},
        {"headless", [] { return std::make_unique<ScriptedCapture>(); }, true},
        {"unplugged while recording",
         [&] {
             // The raw pointer is taken before ownership moves out with the return. It lets the
             // test reach the backend later, while the AudioSystem owns it.
             auto capture = std::make_unique<UnpluggedCapture>();
             unplugging = capture.get();
             return capture;
         },
         false},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.name);
        HeadlessPlatform platform;
        Engine engine(platform, nullptr, nullptr);
        // Cleared first because a backend from an earlier round was destroyed with its
        // AudioSystem. Only the factory of the unplugged machine sets it again, so it also tells
        // below which machine is running.
        unplugging = nullptr;
        AudioSystem audio(engine, AudioSystem::makeSink(engine), machine.capture());
        const std::vector<std::string> devices = Microphone::devices();
        // Even with no device listed, start("") must give a recording, since the blow controls
        // need somewhere to write.
        const auto clip = Microphone::start(devices.empty() ? "" : devices[0], true, 999, 44100);
        ASSERT_TRUE(clip);
        auto level = [&] { return loudness(*clip, Microphone::getPosition("")); };

        // Three frames at 44100 Hz record well over the 129 samples loudness() needs, so a level
        // of 0 afterwards means silence and not a recording that is too short.
        engine.runFrames(3);
        if (unplugging) {
            EXPECT_TRUE(Microphone::isCapturing("")) << "recording from the device at first";
            unplugging->unplugged = true;
            const int before = Microphone::getPosition("");
            engine.runFrame();
            EXPECT_GT(Microphone::getPosition(""), before) << "the clock goes on filling the same recording";
        }
        EXPECT_EQ(Microphone::isCapturing(""), machine.capturing);
        EXPECT_EQ(level(), 0.0f);
        platform.key(Key::Space, true);
        engine.runFrame();
        // 0.25 is the level the game still counts as quiet, so a blow has to measure strictly
        // more.
        EXPECT_GT(level(), 0.25f) << "holding Space blows";
        platform.key(Key::Space, false);
        engine.runFrame();
        // One frame without the key is enough, because its samples push the tone out of the
        // measured window.
        EXPECT_EQ(level(), 0.0f);

        Microphone::setBlowHeld(true);
        engine.runFrame();
        EXPECT_FLOAT_EQ(level(), MicrophoneService::kBlowAmplitude * MicrophoneService::kBlowAmplitude);
        Microphone::setBlowHeld(false);
        engine.runFrame();
        EXPECT_EQ(level(), 0.0f);
    }
}

TEST(MicrophoneFallbackTest, WithoutAnAudioSystemThereIsNoMicrophoneAndNoSound) {
    HeadlessPlatform platform;
    Engine engine(platform, nullptr, nullptr);
    EXPECT_TRUE(Microphone::devices().empty());
    // Unlike the machine without a microphone above, there is no service at all here, so start()
    // gives a null clip and callers have to check it.
    EXPECT_FALSE(Microphone::start("", true, 10, 44100));
    auto* source = engine.scene().createObject("Sound")->addComponent<AudioSource>();
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ScenarioVerbsInjectMicrophoneInputAndCheckSources) {
    // Must come before the scripts are parsed, because the arguments of these verbs are already
    // checked by the parser.
    registerAudioScriptVerbs();
    AudioSource& music = source("Music", "a_sounds/music", true);
    music.volume = 0.3f;
    music.play();
    source("Other", "a_sounds/short");
    const auto clip = Microphone::start("", true, 999, 44100);

    ScriptRun run(engine, platform);
    const ParsedScript passing = parseScriptText(
        "expect playing Music true\n"
        "expect playing Other false\n"
        "expect volume Music 0.30\n"
        "mic 0.6 0.5\n");
    ASSERT_FALSE(passing.error) << *passing.error;
    // A run gives 0 when its expectations hold and 1 when one fails. The expect lines take no game
    // time, so the clock stands at the 0.5 s that the mic line used.
    EXPECT_EQ(run.play(passing), 0);
    EXPECT_NEAR(now(), 0.5, 1e-9) << "mic advances its seconds";
    // The tone still fills the last frame of the mic line, giving 0.6 * 0.6 = 0.36, and is gone
    // one frame later.
    EXPECT_FLOAT_EQ(loudness(*clip, Microphone::getPosition("")), 0.36f);
    engine.runFrame();
    EXPECT_EQ(loudness(*clip, Microphone::getPosition("")), 0.0f);

    // These parse without error and fail only when run, including the one naming an object that
    // does not exist.
    for (const char* failing :
         {"expect playing Other true\n", "expect volume Music 0.5\n", "expect playing Nobody true\n"}) {
        const ParsedScript script = parseScriptText(failing);
        ASSERT_FALSE(script.error) << *script.error;
        EXPECT_EQ(run.play(script), 1) << failing;
    }
    // These are refused by the parser: a word that is not a truth value, missing arguments, and
    // amplitudes that are not numbers, lie above 1 or are NaN.
    for (const char* malformed : {"expect playing Music maybe\n", "expect volume Music\n", "mic loud 2\n",
                                  "mic 1.5 2\n", "mic nan 2\n", "mic 0.5\n"})
        EXPECT_TRUE(parseScriptText(malformed).error) << malformed;
}

// The windowed forms, on SDL's dummy driver: no sound is heard, but channels and capture run.
class SdlAudioTest : public ::testing::Test {
protected:
    // The final 0 keeps a driver already chosen in the environment. It is set once before the
    // suite's tests, since SDL reads the variable when audio starts.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SdlAudioTest, AMixerVoiceStopsAnsweringOnceItsChannelIsReused) {
    TempAssets assets;
    // Five seconds is long enough that the voice does not run out during the test, so a false
    // answer comes from stop().
    assets.sound("a_sounds/long", 5.0);
    auto mixer = SdlMixerBackend::open();
    if (!mixer) GTEST_SKIP() << "no SDL audio device here";
    const AudioClipPtr clip = AudioClip::load("a_sounds/long");

    const VoiceId first = mixer->play({*clip, "Music", 1.0f, false});
    ASSERT_NE(first, kNoVoice);
    EXPECT_TRUE(mixer->isPlaying(first));
    mixer->stop(first);
    EXPECT_FALSE(mixer->isPlaying(first));

    const VoiceId second = mixer->play({*clip, "Sound", 0.5f, true});  // takes the freed channel
    EXPECT_TRUE(mixer->isPlaying(second));
    EXPECT_FALSE(mixer->isPlaying(first));
    mixer->stop(first);  // a stale voice must not cut off the new sound
    EXPECT_TRUE(mixer->isPlaying(second));
}

TEST_F(SdlAudioTest, CaptureFillsTheRecordingFromTheAudioThreadAndTakesTheBlowTone) {
    SdlCapture capture;
    const std::vector<std::string> devices = capture.deviceNames();
    if (devices.empty()) GTEST_SKIP() << "no capture device here";
    auto clip = std::make_shared<RecordingClip>(44100, 10, true);
    auto stream = capture.open(devices[0], clip);
    ASSERT_TRUE(stream);

    // Polls until the condition holds or 5 s have passed, and reports the final state. Real time
    // is needed because SDL delivers samples on its own thread, not on the game clock.
    auto waitFor = [&](auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return condition();
    };
    EXPECT_TRUE(waitFor([&] { return clip->position() > kGameWindow; })) << "samples arrive in the background";
    stream->step(0.02, MicrophoneService::kBlowAmplitude);
    const int held = clip->position();
    // Waiting until the position is more than 2048 samples past held leaves sound recorded before
    // the tone behind the measured window.
    EXPECT_TRUE(waitFor([&] { return clip->position() > held + 2048 && loudness(*clip, clip->position()) > 0.25f; }))
        << "the stand-in tone replaces what the device hears";
}

}  // namespace
}  // namespace engine
