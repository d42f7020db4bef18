/*
 * Ties a resource path to its shared texture and converts pixels to world units: 256 by 128 pixels
 * measure 2.56 by 1.28, reaching from -1.28 to 1.28 across.
 */
#include "engine/render/sprite.h"

#include "engine/io/resources.h"

namespace engine {

Sprite::Sprite(std::string resourcePath) : name_(std::move(resourcePath)) {
    // Missing art leaves the texture null but keeps the name, so the path can still be written
    // back.
    if (!name_.empty()) texture_ = TextureLibrary::sprite(name_);
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, std::string name)
    : name_(std::move(name)), texture_(std::move(texture)) {}

Vec2 Sprite::size() const {
    if (!texture_) return {};
    return {texture_->width() / kPixelsPerUnit, texture_->height() / kPixelsPerUnit};
}

Rect Sprite::localRect() const {
    const Vec2 s = size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

FieldError FieldTraits<Sprite>::read(const Json& j, Sprite& out, FieldContext& context) {
    if (j.is_null()) return out = Sprite(), FieldError{};
    if (!j.is_string()) return "expected a sprite path";
    const std::string path = j.get<std::string>();
    if (path.empty()) return out = Sprite(), FieldError{};
    // Checked before loading, so a bad path becomes a field error and out keeps its old value.
    if (!context.checkResource(ResourceKind::Sprite, path)) return "no sprite \"" + path + "\"";
    out = Sprite(path);
    return {};
}

}  // namespace engine
