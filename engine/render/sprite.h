#pragma once
// A sprite: a piece of art by resource path, measured in world units at 100 pixels per unit,
// pivoted at its centre. A value type; copies share the texture.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/io/field_traits.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100.0f;

class Sprite {
public:
    Sprite() = default;
    // The art at a resource path; an empty path is no sprite.
    explicit Sprite(std::string resourcePath);
    // Art made in code (a render texture shown as a sprite, test art).
    Sprite(std::shared_ptr<const Texture> texture, std::string name);

    // Resources.Load for sprites: the sprite at the path, or an empty one (logged) when missing.
    static Sprite load(std::string_view resourcePath) { return Sprite(std::string(resourcePath)); }

    // The resource path for loaded art, the given name for art made in code.
    const std::string& name() const { return name_; }
    const Texture* texture() const { return texture_.get(); }
    const std::shared_ptr<const Texture>& sharedTexture() const { return texture_; }
    explicit operator bool() const { return texture_ != nullptr; }

    // Size in world units; (0, 0) for no sprite.
    Vec2 size() const;
    // The sprite's own rectangle around its centre pivot, in world units.
    Rect localRect() const;

    friend bool operator==(const Sprite& a, const Sprite& b) { return a.name_ == b.name_ && a.texture_ == b.texture_; }

private:
    std::string name_;
    std::shared_ptr<const Texture> texture_;
};

template <>
struct FieldTraits<Sprite> : PlainCopy<Sprite> {
    static constexpr const char* typeName = "sprite";
    static FieldError read(const Json& j, Sprite& out, FieldContext& context);
    static Json write(const Sprite& s) { return s.name().empty() ? Json(nullptr) : Json(s.name()); }
};

}  // namespace engine
