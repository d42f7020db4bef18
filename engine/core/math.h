/*
 * Provides plain arithmetic on small values that are copied freely and hold no shared state.
 * Nothing is range-checked: divisors may be zero, interpolation factors may leave 0 to 1, and
 * colour channels may exceed 1 until toHtml clamps them. Equality is exact, so results that differ
 * by rounding compare unequal.
 */
#pragma once
// Small value types shared by every engine layer: 2D/3D vectors and RGBA colours.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
    friend Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    Vec2& operator+=(Vec2 b) { x += b.x; y += b.y; return *this; }
    Vec2& operator-=(Vec2 b) { x -= b.x; y -= b.y; return *this; }
    friend bool operator==(Vec2, Vec2) = default;

    // hypot avoids overflow in the intermediate squares.
    float length() const { return std::hypot(x, y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // The conversion is implicit in this direction only; going back takes xy(), which drops z. A
    // call mixing Vec2 and Vec3, such as distance, therefore resolves to the Vec3 form.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: a 2D point is a 3D point at z 0

    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vec3 operator*(float k, Vec3 a) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    Vec3& operator+=(Vec3 b) { x += b.x; y += b.y; z += b.z; return *this; }
    friend bool operator==(Vec3, Vec3) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
// t is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 runs on to 25.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Component-wise product, as scales combine.
inline Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Turns counter-clockwise where x points right and y up: (1, 0) by 90 degrees gives about (0, 1).
inline Vec2 rotated(Vec2 v, float degrees) {
    const float r = degrees * 3.14159265358979f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending from it to white also passes through grey: halfway, all four
    // channels are 0.5.
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // "#RRGGBB" or "#RRGGBBAA"; nothing when the text is not such a colour.
    static std::optional<Color> parse(std::string_view html);
    // "#RRGGBBAA", upper case.
    std::string toHtml() const;
};

// Alpha is blended like the other channels and does not weight them.
inline Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace engine
