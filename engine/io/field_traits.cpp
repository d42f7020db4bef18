/*
 * Checks a JSON list of numbers by length, type and range and stores them as consecutive floats,
 * the step that float, vector and colour fields share.
 */
#include "engine/io/field_traits.h"

namespace engine {

FieldError readFloats(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                    : "expected a list of " + std::to_string(minCount) + " to " +
                                          std::to_string(maxCount) + " numbers";
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return minCount == 1 && maxCount == 1 ? "expected a number" : "expected numbers";
        const double v = j[i].get<double>();
        // Checked as a double: 1e39 is finite there but past float's largest value, about 3.4e38.
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return "a number out of range";
        out[i] = static_cast<float>(v);
    }
    return {};
}

}  // namespace engine
