#pragma once
// Something with a colour an animation can drive: a sprite renderer, a UI image. Components that
// have one implement this beside Component; colour tracks find it with getComponent<Tintable>().
#include "engine/core/math.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual void setTint(Color color) = 0;
    virtual Color tint() const = 0;
};

}  // namespace engine
