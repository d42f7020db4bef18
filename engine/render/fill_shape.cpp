#include "engine/render/fill_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// In the order SDL's software renderer recognises as a rectangle: it then blits instead of
// rasterising two triangles, about twice as fast.
void addRect(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
    out.insert(out.end(), {{lo.x, hi.y}, lo, {hi.x, lo.y}, {hi.x, lo.y}, hi, {lo.x, hi.y}});
}

// Where a ray from the centre at this angle leaves the unit square.
Vec2 edgePoint(float degrees) {
    const Vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return kCentre + d * t;
}

float startAngle(Fill::Origin origin) {
    switch (origin) {
        case Fill::Origin::Bottom:
            return -90.0f;
        case Fill::Origin::Right:
            return 0.0f;
        case Fill::Origin::Top:
            return 90.0f;
        case Fill::Origin::Left:
            return 180.0f;
    }
    return -90.0f;
}

// A fan from the centre over the swept angle, with a point at every square corner passed.
void addSector(std::vector<Vec2>& out, float from, float sweep) {
    std::vector<Vec2> rim{edgePoint(from)};
    const float step = sweep > 0 ? 90.0f : -90.0f;
    // corners sit at 45 + k * 90 degrees; visit those strictly inside the sweep, in order
    float corner =
        45.0f + 90.0f * (sweep > 0 ? std::floor((from - 45.0f) / 90.0f) + 1 : std::ceil((from - 45.0f) / 90.0f) - 1);
    for (; sweep > 0 ? corner < from + sweep : corner > from + sweep; corner += step) rim.push_back(edgePoint(corner));
    rim.push_back(edgePoint(from + sweep));
    for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {kCentre, rim[i], rim[i + 1]});
}

}  // namespace

std::vector<Vec2> fillTriangles(const Fill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    std::vector<Vec2> out;
    if (fill.method == Fill::Method::None || amount >= 1.0f) {
        addRect(out, {0, 0}, {1, 1});
        return out;
    }
    if (amount <= 0.0f) return out;
    switch (fill.method) {
        case Fill::Method::Horizontal:
            if (fill.origin == Fill::Origin::Right)
                addRect(out, {1 - amount, 0}, {1, 1});
            else
                addRect(out, {0, 0}, {amount, 1});
            break;
        case Fill::Method::Vertical:
            if (fill.origin == Fill::Origin::Top)
                addRect(out, {0, 1 - amount}, {1, 1});
            else
                addRect(out, {0, 0}, {1, amount});
            break;
        case Fill::Method::Radial360:
            addSector(out, startAngle(fill.origin), (fill.clockwise ? -360.0f : 360.0f) * amount);
            break;
        case Fill::Method::None:
            break;
    }
    return out;
}

}  // namespace engine
