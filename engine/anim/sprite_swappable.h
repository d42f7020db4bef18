#pragma once
// Something showing a sprite that an animation can switch by resource path ("a_dog/dog_2"): a
// sprite renderer, a UI image. A sprite track calls it every frame while it plays, so setting the
// path it already shows should cost next to nothing.
#include <string_view>

namespace engine {

class SpriteSwappable {
public:
    virtual ~SpriteSwappable() = default;
    virtual void setSpriteByPath(std::string_view resourcePath) = 0;
};

}  // namespace engine
