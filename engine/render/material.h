#pragma once
// A material: the named colour and texture properties a renderer draws with, and the shader
// that combines them. It is a component so that scene data can share one between renderers (a
// renderer's `material` names the object that carries it) and code can change it for all of
// them at once, as the color flight does with "_BaseColor".
//
// Properties the shaders read:
//   "_BaseColor" (or "_Color")  multiplies the vertex colour; white when absent
//   "_MainTex"                  replaces the renderer's own texture when set
//   "_MaskTex"                  MaskedSprite only: where its alpha is stamped, pixels are hidden
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/io/field_traits.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shader { Sprite, MaskedSprite };

template <>
struct EnumNames<Shader> {
    static constexpr std::array<std::pair<Shader, const char*>, 2> values{{
        {Shader::Sprite, "Sprite"},
        {Shader::MaskedSprite, "MaskedSprite"},
    }};
};

struct MaterialColors {
    std::map<std::string, Color, std::less<>> values;
};
// Texture properties; in scene data a property names a sprite resource.
struct MaterialTextures {
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> values;
    std::map<std::string, std::string, std::less<>> paths;  // the resource a property was read from
};

class Material : public Component {
public:
    static constexpr std::string_view kBaseColor = "_BaseColor";
    static constexpr std::string_view kLegacyColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kMaskTex = "_MaskTex";

    Shader shader = Shader::Sprite;
    MaterialColors colors;
    MaterialTextures textures;

    bool hasProperty(std::string_view name) const;
    Color getColor(std::string_view name) const;  // white when absent
    void setColor(std::string_view name, const Color& color);
    const Texture* getTexture(std::string_view name) const;  // nullptr when absent
    void setTexture(std::string_view name, std::shared_ptr<const Texture> texture);

    // The colour that multiplies everything drawn with it.
    Color tint() const;
    const Texture* mainTexture() const { return getTexture(kMainTex); }
};

// Channel by channel, as a tint applies.
inline Color tinted(const Color& c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

template <>
struct FieldTraits<MaterialColors> : PlainCopy<MaterialColors> {
    static constexpr const char* typeName = "colors";
    static FieldError read(const Json& j, MaterialColors& out, FieldContext& context);
    static Json write(const MaterialColors& colors);
};

template <>
struct FieldTraits<MaterialTextures> : PlainCopy<MaterialTextures> {
    static constexpr const char* typeName = "textures";
    static FieldError read(const Json& j, MaterialTextures& out, FieldContext& context);
    static Json write(const MaterialTextures& textures);
};

}  // namespace engine
