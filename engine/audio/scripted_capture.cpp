/*
 * Gives each headless recording a stream driven by game time, whatever device name is asked for.
 */
#include "engine/audio/scripted_capture.h"

#include "engine/audio/clocked_stream.h"

namespace engine {

std::unique_ptr<CaptureStream> ScriptedCapture::open(const std::string&, std::shared_ptr<RecordingClip> clip) {
    return std::make_unique<ClockedStream>(std::move(clip));
}

}  // namespace engine
