#pragma once
// An audio source's loudness, from 0 (silent) to 1 (full). Every assignment clamps, so a ramp
// written as `volume += 3 * dt` stops at the ends by itself, as the game's fades expect.
#include "engine/io/field_traits.h"

namespace engine {

class Volume {
public:
    constexpr Volume(float value = 1.0f) : value_(clamped(value)) {}  // NOLINT: any float is a volume once clamped
    constexpr operator float() const { return value_; }               // NOLINT: reads as the number it is

    constexpr Volume& operator+=(float change) { return *this = Volume(value_ + change); }
    constexpr Volume& operator-=(float change) { return *this = Volume(value_ - change); }

private:
    // NaN counts as silence.
    static constexpr float clamped(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

    float value_;
};

template <>
struct FieldTraits<Volume> : PlainCopy<Volume> {
    static constexpr const char* typeName = "float";
    static FieldError read(const Json& j, Volume& out, FieldContext& context) {
        float v = 0.0f;
        if (auto error = FieldTraits<float>::read(j, v, context)) return error;
        out = v;
        return {};
    }
    static Json write(const Volume& v) { return static_cast<float>(v); }
};

}  // namespace engine
