/*
 * Converts colours between hex text and float channels, rejecting malformed text as a whole and
 * clamping on the way out.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view html) {
    if (html.empty() || html[0] != '#' || (html.size() != 7 && html.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Seven characters give three passes and leave alpha at 1; nine give four. "#FF8000" becomes
    // 1, 128/255, 0, 1.
    for (size_t i = 0; i * 2 + 1 < html.size(); ++i) {
        const int hi = hexDigit(html[1 + i * 2]);
        const int lo = hexDigit(html[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::toHtml() const {
    // Clamping keeps each channel to two hex digits, so the text fits its ten bytes.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return text;
}

}  // namespace engine
