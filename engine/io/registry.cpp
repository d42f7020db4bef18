/*
 * Looks up component types by data name or by C++ type, makes components and keeps the object
 * names each scene needs. Registry::add fills types_ and byType_ together; typeOf() goes through
 * byType_ to a name and then through find(), so both maps have to agree.
 */
#include "engine/io/registry.h"

#include <algorithm>

namespace engine {

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
    return it == fields.end() ? nullptr : &*it;
}

FieldInfo Registry::enabledField() {
    return FieldInfo{"enabled", "bool",
                     [](Component& c, const Json& j, FieldContext& context) {
                         // Read into a local first, so a refused value leaves the flag as it was.
                         bool enabled = c.enabled();
                         auto error = FieldTraits<bool>::read(j, enabled, context);
                         if (!error) c.setEnabled(enabled);
                         return error;
                     },
                     [](const Component& c) { return Json(c.enabled()); },
                     [](const Component& from, Component& to, const CloneMap&) { to.setEnabled(from.enabled()); }};
}

Registry& Registry::global() {
    static Registry registry;
    return registry;
}

const ComponentType* Registry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentType* Registry::typeOf(const Component& component) const {
    // Matches the exact dynamic type, so a class derived from a registered one is not found
    // through its base.
    auto it = byType_.find(std::type_index(typeid(component)));
    return it == byType_.end() ? nullptr : find(it->second);
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
    const ComponentType* type = find(name);
    if (!type) return nullptr;
    std::unique_ptr<Component> component = type->create();
    // Cloning and template edits find a component's type by this name.
    component->typeName_ = type->name;
    return component;
}

void Registry::requireObjects(const std::string& scene, std::vector<std::string> names) {
    auto& list = required_[scene];
    for (auto& n : names)
        if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(std::move(n));
}

const std::vector<std::string>& Registry::requiredObjects(const std::string& scene) const {
    // Lets an unknown scene return a reference that stays valid.
    static const std::vector<std::string> none;
    auto it = required_.find(scene);
    return it == required_.end() ? none : it->second;
}

}  // namespace engine
