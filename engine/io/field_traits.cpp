#include "engine/io/field_traits.h"

namespace engine {

FieldError readFloats(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
        return minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                    : "expected a list of " + std::to_string(minCount) + " to " +
                                          std::to_string(maxCount) + " numbers";
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return "expected numbers";
        out[i] = j[i].get<float>();
    }
    return {};
}

}  // namespace engine
