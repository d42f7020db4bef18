/*
 * Keeps a material's colours and textures by property name and converts both sets to and from
 * JSON. Each read fills a local object and moves it out only at the end, so a failed read leaves
 * the target untouched. Textures live in two maps that must stay in step: `values` is what gets
 * drawn, `paths` is what gets written back.
 */
#include "engine/render/material.h"

#include "engine/render/sprite.h"

namespace engine {

bool Material::hasProperty(std::string_view name) const {
    // A texture set to nullptr still counts as present, though getTexture returns nullptr for it.
    return colors.values.contains(name) || textures.values.contains(name);
}

Color Material::getColor(std::string_view name) const {
    auto it = colors.values.find(name);
    return it == colors.values.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view name, const Color& color) {
    colors.values.insert_or_assign(std::string(name), color);
}

const Texture* Material::getTexture(std::string_view name) const {
    auto it = textures.values.find(name);
    return it == textures.values.end() ? nullptr : it->second.get();
}

void Material::setTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    // A texture set from code has no known resource, and a path left behind would make write save
    // the old sprite's name.
    textures.paths.erase(std::string(name));
    textures.values.insert_or_assign(std::string(name), std::move(texture));
}

Color Material::tint() const {
    // Presence decides, not value: a white "_BaseColor" still wins over a red "_Color".
    if (colors.values.contains(kBaseColor)) return getColor(kBaseColor);
    return getColor(kLegacyColor);
}

FieldError FieldTraits<MaterialColors>::read(const Json& j, MaterialColors& out, FieldContext& context) {
    if (!j.is_object()) return "expected an object of colour properties";
    MaterialColors read;
    for (const auto& [name, value] : j.items()) {
        Color c;
        // The property's name is put in front, so the error says which entry failed.
        if (auto error = FieldTraits<Color>::read(value, c, context)) return name + ": " + *error;
        read.values.emplace(name, c);
    }
    out = std::move(read);
    return {};
}

Json FieldTraits<MaterialColors>::write(const MaterialColors& colors) {
    Json all = Json::object();
    for (const auto& [name, c] : colors.values) all[name] = FieldTraits<Color>::write(c);
    return all;
}

FieldError FieldTraits<MaterialTextures>::read(const Json& j, MaterialTextures& out, FieldContext& context) {
    if (!j.is_object()) return "expected an object of texture properties (sprite paths)";
    MaterialTextures read;
    for (const auto& [name, value] : j.items()) {
        Sprite art;
        if (auto error = FieldTraits<Sprite>::read(value, art, context)) return name + ": " + *error;
        // The map shares ownership of the texture, so it outlives the local sprite.
        read.values.emplace(name, art.sharedTexture());
        read.paths.emplace(name, art.name());
    }
    out = std::move(read);
    return {};
}

Json FieldTraits<MaterialTextures>::write(const MaterialTextures& textures) {
    Json all = Json::object();
    // Goes by `paths`, so textures set from code are left out.
    for (const auto& [name, path] : textures.paths) all[name] = path;
    return all;
}

}  // namespace engine
