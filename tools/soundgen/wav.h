#pragma once
// 16-bit mono PCM WAV, the one format the game's mixer is given.
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kWavHeaderBytes = 44;

std::int16_t toPcm16(float sample);  // clamps to [-1, 1] first
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace soundgen
