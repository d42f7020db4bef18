/*
 * Builds a complete WAV file in memory: the header fields in their fixed order, then the samples
 * as 16-bit integers. The put helpers append at the end, so the order of the calls is the file
 * layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace soundgen {
namespace {

constexpr int kBitsPerSample = 16;
constexpr int kChannels = 1;
constexpr int kPcmFormat = 1;

// WAV is little-endian whatever the build machine is.
void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Low half first: 88200 (0x00015888) becomes 88 58 01 00.
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

void putTag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

}  // namespace

std::int16_t toPcm16(float sample) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
}

std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t blockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * blockAlign);
    std::vector<std::uint8_t> out;
    out.reserve(kWavHeaderBytes + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);  // everything after this field
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    // Size of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put32(out, 16);
    put16(out, kPcmFormat);
    put16(out, kChannels);
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    put16(out, blockAlign);
    put16(out, kBitsPerSample);
    putTag(out, "data");
    put32(out, dataBytes);
    // The cast to unsigned keeps the two's complement bits, so -1 is written as FF FF.
    for (const float sample : samples) put16(out, static_cast<std::uint16_t>(toPcm16(sample)));
    return out;
}

}  // namespace soundgen
