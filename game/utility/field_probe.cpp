/*
 * Reads a field of a live component by object, type and field name, using the registry's field
 * descriptions. The three public functions share probe(), which returns the value as JSON, and
 * each then accepts just its own JSON type.
 */
#include "game/utility/field_probe.h"

#include "engine/core/engine.h"
#include "engine/io/registry.h"

namespace game {
namespace {

std::optional<engine::Json> probe(std::string_view objectName, std::string_view type, std::string_view field) {
    engine::GameObject* object = engine::Engine::get().scene().find(objectName);
    const engine::ComponentType* componentType = engine::Registry::global().find(type);
    const engine::FieldInfo* info = componentType ? componentType->field(field) : nullptr;
    if (!object || !info) return std::nullopt;
    // The first component of that type on the object answers; later ones are not looked at.
    for (const auto& c : object->components())
        if (c->typeName() == type) return info->write(*c);
    return std::nullopt;
}

}  // namespace

bool fieldFlag(std::string_view object, std::string_view type, std::string_view field) {
    auto value = probe(object, type, field);
    // A missing object or field and a non-boolean value read as false, just like a false flag.
    return value && value->is_boolean() && value->get<bool>();
}

std::optional<int> fieldInt(std::string_view object, std::string_view type, std::string_view field) {
    auto value = probe(object, type, field);
    // A number held as floating point gives nullopt and is not rounded.
    if (!value || !value->is_number_integer()) return std::nullopt;
    return value->get<int>();
}

std::optional<std::string> fieldString(std::string_view object, std::string_view type, std::string_view field) {
    auto value = probe(object, type, field);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace game
