#pragma once
// Where microphone samples come from: SDL audio capture in a window, the frame clock headless.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RecordingClip;

// An open device filling one recording; closing it is destroying it.
class CaptureStream {
public:
    virtual ~CaptureStream() = default;
    // Once a fixed step, with the step's length. A stand-in amplitude above 0 replaces what the
    // microphone hears by a tone that loud (the blow fallback held, or scripted input).
    virtual void step(double seconds, float standIn) = 0;
    // The device went away (unplugged, taken by the system): it fills the recording no more.
    virtual bool lost() const { return false; }
};

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    virtual std::vector<std::string> deviceNames() const = 0;
    // Starts filling the recording from the device ("" the default one); nullptr when it cannot.
    virtual std::unique_ptr<CaptureStream> open(const std::string& device, std::shared_ptr<RecordingClip> clip) = 0;
};

}  // namespace engine
