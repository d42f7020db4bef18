/*
 * Finds a sound's file, reads its WAV header and shares the resulting clip. load() turns the
 * resource path into a file, tries the cache, and walks the header only on a miss. A file that
 * fails is logged and not cached, so a later load tries it again. Samples are not read; the length
 * follows from the size of the "data" chunk.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint16_t kExtensibleFormat = 0xFFFE;
constexpr std::uint32_t kMinFmtBytes = 16;

// Reads a little-endian number of up to four bytes, starting from the last, most significant one:
// 44 AC 00 00 in hex becomes 0xAC44, which is 44100.
std::uint32_t little(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

// A short read counts as failure, which is also how the chunk loop notices the end of the file.
bool readExactly(std::ifstream& in, std::uint8_t* out, std::size_t count) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
}

// The format in a WAV file's header; the reason when it is not a WAV the mixer can play.
struct WavHeader {
    WavFormat format;
    std::string problem;  // empty when the header is good
};

// Clips by file, so that a test pointing the asset root elsewhere never gets a stale clip.
std::map<std::filesystem::path, AudioClipPtr>& clipCache() {
    // The cache owns its clips, so each stays loaded for as long as the program runs, even when
    // nothing else uses it.
    static std::map<std::filesystem::path, AudioClipPtr> cache;
    return cache;
}

// The problem texts continue a sentence that load() begins with the file's name.
WavHeader readWavHeader(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, "cannot be opened"};
    std::array<std::uint8_t, 12> riff{};
    if (!readExactly(in, riff.data(), riff.size()) ||
        std::string_view(reinterpret_cast<char*>(&riff[0]), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(&riff[8]), 4) != "WAVE")
        return {{}, "is not a WAV file"};

    // Chunks follow one another, each padded to an even size; "fmt " must come before "data".
    WavFormat format;
    // Bytes in one frame, all channels together. Zero until a "fmt " chunk has been read.
    int blockAlign = 0;
    std::array<std::uint8_t, 8> chunk{};
    while (readExactly(in, chunk.data(), chunk.size())) {
        const std::string_view id(reinterpret_cast<char*>(&chunk[0]), 4);
        const std::uint32_t size = little(&chunk[4], 4);
        if (id == "fmt ") {
            std::array<std::uint8_t, kMinFmtBytes> fmt{};
            if (size < kMinFmtBytes || !readExactly(in, fmt.data(), fmt.size()))
                return {{}, "has a broken format chunk"};
            const auto encoding = static_cast<std::uint16_t>(little(&fmt[0], 2));
            if (encoding != kPcmFormat && encoding != kFloatFormat && encoding != kExtensibleFormat)
                return {{}, "is not PCM"};
            format.channels = static_cast<int>(little(&fmt[2], 2));
            format.frequency = static_cast<int>(little(&fmt[4], 4));
            blockAlign = static_cast<int>(little(&fmt[12], 2));
            // Skips the rest of a longer format chunk and its padding: for a size of 18 that is 2
            // bytes, for 17 it is 1 byte and 1 of padding.
            in.seekg(size - kMinFmtBytes + (size & 1u), std::ios::cur);
        } else if (id == "data") {
            // Also catches "data" before "fmt ", since all three are still zero then. The division
            // below and AudioClip::length() need these to be non-zero.
            if (blockAlign <= 0 || format.frequency <= 0 || format.channels <= 0)
                return {{}, "has no usable format before its samples"};
            // 176400 bytes at 4 bytes a frame are 44100 frames; an incomplete last frame is
            // dropped.
            format.frames = static_cast<long>(size / static_cast<std::uint32_t>(blockAlign));
            return {format, ""};
        } else {
            // Chunks of other kinds are passed over: one of 5 bytes takes up 6.
            in.seekg(size + (size & 1u), std::ios::cur);
        }
    }
    return {{}, "has no samples"};
}

}  // namespace

AudioClip::AudioClip(std::string resourcePath, std::filesystem::path file, WavFormat format)
    : resourcePath_(std::move(resourcePath)), file_(std::move(file)), format_(format) {}

AudioClipPtr AudioClip::load(std::string_view resourcePath) {
    const std::filesystem::path file = Resources::locate(ResourceKind::Clip, resourcePath);
    if (file.empty()) {
        Log::error("\"" + std::string(resourcePath) + "\" is not a sound resource path");
        return nullptr;
    }
    auto& cache = clipCache();
    // Looked up by file and not by resource path, so the same path under another asset root is a
    // separate entry.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    const WavHeader header = readWavHeader(file);
    if (!header.problem.empty()) {
        Log::error("sound \"" + std::string(resourcePath) + "\": " + file.string() + " " + header.problem);
        return nullptr;
    }
    auto clip = std::make_shared<const AudioClip>(std::string(resourcePath), file, header.format);
    cache.emplace(file, clip);
    return clip;
}

FieldError FieldTraits<AudioClipPtr>::read(const Json& j, AudioClipPtr& out, FieldContext& context) {
    // Null and the empty path both mean no sound, which is valid: the field is cleared and no
    // error returned.
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return out = nullptr, FieldError{};
    if (!j.is_string()) return "expected the resource path of a sound";
    const std::string path = j.get<std::string>();
    // Checked before loading, so that a missing file and an unreadable one give different
    // messages.
    if (!context.checkResource(ResourceKind::Clip, path)) return "no sound \"" + path + "\"";
    out = AudioClip::load(path);
    if (!out) return "sound \"" + path + "\" cannot be read";
    return {};
}

// Writes the path that read() accepts, and null for no sound, so a saved field reads back the
// same.
Json FieldTraits<AudioClipPtr>::write(const AudioClipPtr& clip) {
    return clip ? Json(clip->resourcePath()) : Json(nullptr);
}

}  // namespace engine
