#pragma once
// The component registry: each type's name, factory and fields, so that scene files, the scene
// checker, cloning and scenario scripts all work on any component by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/io/field_traits.h"

namespace engine {

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<FieldError(Component&, const Json&, FieldContext&)> read;
    std::function<Json(const Component&)> write;
    std::function<void(const Component&, Component&, const CloneMap&)> copy;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;

    const FieldInfo* field(std::string_view fieldName) const;
};

class Registry;

template <class C>
class TypeBuilder {
public:
    TypeBuilder(ComponentType& type) : type_(type) {}  // NOLINT: built by Registry::add only

    // A member of C or of one of its bases.
    template <class V, class B>
        requires std::is_base_of_v<B, C>
    TypeBuilder& field(std::string name, V B::*member) {
        type_.fields.push_back(FieldInfo{
            std::move(name), FieldTraits<V>::typeName,
            [member](Component& c, const Json& j, FieldContext& context) {
                return FieldTraits<V>::read(j, static_cast<C&>(c).*member, context);
            },
            [member](const Component& c) { return FieldTraits<V>::write(static_cast<const C&>(c).*member); },
            [member](const Component& from, Component& to, const CloneMap& map) {
                FieldTraits<V>::copy(static_cast<const C&>(from).*member, static_cast<C&>(to).*member, map);
            }});
        return *this;
    }

private:
    ComponentType& type_;
};

class Registry {
public:
    // The registry every loader and tool uses.
    static Registry& global();

    // Registers (or re-registers) a component type under its data name.
    template <class C>
    TypeBuilder<C> add(std::string name) {
        ComponentType& type = types_[name];
        type = ComponentType{name, typeid(C), [] { return std::make_unique<C>(); }, {enabledField()}};
        byType_.insert_or_assign(std::type_index(typeid(C)), name);
        return TypeBuilder<C>(type);
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* typeOf(const Component& component) const;
    // A new component of the named type, carrying its type name; nullptr when unknown.
    std::unique_ptr<Component> create(std::string_view name) const;

    // Objects that the game's code looks up by name in a scene, for the scene checker.
    void requireObjects(const std::string& scene, std::vector<std::string> names);
    const std::vector<std::string>& requiredObjects(const std::string& scene) const;

private:
    // Every component has its enabled flag, as data and to scripts.
    static FieldInfo enabledField();

    std::map<std::string, ComponentType, std::less<>> types_;
    std::map<std::type_index, std::string> byType_;
    std::map<std::string, std::vector<std::string>, std::less<>> required_;
};

}  // namespace engine
