/*
 * Records from a capture device into a clip shared with the caller. SdlCapture holds SDL's audio
 * subsystem, and each stream it opens owns one device. SDL's audio thread delivers blocks to
 * onSamples, which writes either the heard samples or a generated tone to the clip. The tone's
 * strength is the one value that step passes across to that thread, through an atomic.
 */
#include "engine/platform/sdl/sdl_microphone.h"

#include <SDL.h>

#include <atomic>
#include <span>
#include <vector>

#include "engine/audio/blow_tone.h"
#include "engine/audio/recording_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kIsCapture = 1;
constexpr Uint16 kCallbackFrames = 1024;

class SdlCaptureStream : public CaptureStream {
public:
    explicit SdlCaptureStream(std::shared_ptr<RecordingClip> clip) : clip_(std::move(clip)) {}
    ~SdlCaptureStream() override {
        // Closing here, before the members are destroyed, keeps the callback from using a dead
        // clip or buffer. The id is still 0 if opening failed.
        if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback in progress
    }
    SdlCaptureStream(const SdlCaptureStream&) = delete;
    SdlCaptureStream& operator=(const SdlCaptureStream&) = delete;

    // An empty name selects the default device. On failure the reason is left in SDL_GetError for
    // the caller to log.
    bool open(const std::string& name) {
        SDL_AudioSpec wanted{};
        wanted.freq = clip_->frequency();
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kCallbackFrames;
        wanted.callback = &SdlCaptureStream::onSamples;
        // SDL keeps this address for the callback, so the stream must stay where it is while the
        // device is open.
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        // No changes allowed: SDL converts whatever the hardware gives to the format asked for.
        device_ = SDL_OpenAudioDevice(name.empty() ? nullptr : name.c_str(), kIsCapture, &wanted, &obtained, 0);
        if (device_ == 0) return false;
        // The device is still paused, so the audio thread cannot be using the buffer yet. Sizing
        // it now spares the callback an allocation for blocks of this size.
        standInBuffer_.resize(obtained.samples);
        // A newly opened device starts paused; callbacks begin only after this call.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    // Relaxed order is enough, because no other data depends on when the new value is seen.
    void step(double, float standIn) override { standIn_.store(standIn, std::memory_order_relaxed); }
    // SDL stops a device that was unplugged; its callback is not called again.
    bool lost() const override { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

private:
    // SDL's audio thread.
    static void SDLCALL onSamples(void* self, Uint8* bytes, int length) {
        auto& stream = *static_cast<SdlCaptureStream*>(self);
        // SDL gives the length in bytes: 4096 bytes are 1024 mono floats.
        std::span<const float> heard(reinterpret_cast<const float*>(bytes),
                                     static_cast<size_t>(length) / sizeof(float));
        const float standIn = stream.standIn_.load(std::memory_order_relaxed);
        // A positive value replaces the whole block with the tone; at zero or below the
        // microphone's samples go through.
        if (standIn > 0.0f) {
            stream.standInBuffer_.resize(heard.size());
            stream.tone_.fill(stream.standInBuffer_, standIn);
            heard = stream.standInBuffer_;
        }
        stream.clip_->write(heard);
    }

    std::shared_ptr<RecordingClip> clip_;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<float> standIn_{0.0f};
    BlowTone tone_;                     // audio thread only
    std::vector<float> standInBuffer_;  // audio thread only, once open
};

}  // namespace

SdlCapture::SdlCapture() : ready_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!ready_) Log::error(std::string("no microphone: SDL audio: ") + SDL_GetError());
}

SdlCapture::~SdlCapture() {
    // SDL counts subsystem users, so only a successful start may be matched by a quit.
    if (ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlCapture::deviceNames() const {
    std::vector<std::string> names;
    if (!ready_) return names;
    // May be -1 when SDL cannot list the devices; the loop then does not run and the list stays
    // empty.
    const int count = SDL_GetNumAudioDevices(kIsCapture);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, kIsCapture)) names.emplace_back(name);
    return names;
}

std::unique_ptr<CaptureStream> SdlCapture::open(const std::string& device, std::shared_ptr<RecordingClip> clip) {
    if (!ready_) return nullptr;
    auto stream = std::make_unique<SdlCaptureStream>(std::move(clip));
    if (!stream->open(device)) {
        Log::error("microphone \"" + device + "\" does not open: " + SDL_GetError());
        return nullptr;
    }
    return stream;
}

}  // namespace engine
