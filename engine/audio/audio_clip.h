#pragma once
// A sound the game plays, named by resource path: "a_sounds/farm" is a_sounds/farm.wav under the
// built assets. Loading reads only the WAV header: the length is all the headless sink needs, and
// the mixer reads the file itself when it first plays the clip.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/field_traits.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct WavFormat {
    int frequency = 0;  // frames per second
    int channels = 0;
    long frames = 0;
};

class AudioClip {
public:
    AudioClip(std::string resourcePath, std::filesystem::path file, WavFormat format);

    // The clip at a resource path, read once and shared; nullptr (with the reason logged) when the
    // file is missing or is not a PCM WAV.
    static AudioClipPtr load(std::string_view resourcePath);

    const std::string& resourcePath() const { return resourcePath_; }
    const std::filesystem::path& file() const { return file_; }
    int frequency() const { return format_.frequency; }
    int channels() const { return format_.channels; }
    long frames() const { return format_.frames; }
    double length() const { return static_cast<double>(format_.frames) / format_.frequency; }

private:
    std::string resourcePath_;
    std::filesystem::path file_;
    WavFormat format_;
};

// A clip field holds the resource path in scene data; a missing file is a scene fault.
template <>
struct FieldTraits<AudioClipPtr> : PlainCopy<AudioClipPtr> {
    static constexpr const char* typeName = "clip";
    static FieldError read(const Json& j, AudioClipPtr& out, FieldContext& context);
    static Json write(const AudioClipPtr& clip);
};

}  // namespace engine
