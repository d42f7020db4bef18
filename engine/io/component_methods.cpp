/*
 * Turns a JSON description of a call into a checked MethodCall that can be run, written back and
 * copied. Component types register their callable methods in one shared table, keyed by type and
 * then by method name. Reading checks the names against that table and lets the method found there
 * decide which kind of argument is accepted, so methods must be registered before any call to them
 * is read. Invoking looks the method up again by name, since a call stores names and not a pointer
 * into the table.
 */
#include "engine/io/component_methods.h"

#include <algorithm>

#include "engine/io/registry.h"

namespace engine {
namespace {

const char* kindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Int:
            return "a whole number";
        case ArgumentKind::Float:
            return "a number";
        case ArgumentKind::Bool:
            return "true or false";
        case ArgumentKind::String:
            return "a string";
        case ArgumentKind::Object:
            return "a path to an object";
    }
    return "?";
}

// A missing "arg" and an explicit null count as the same thing: fine for a method without
// argument, an error for the others. For a Float method, {"arg": null} gives: the method needs an
// "arg": a number. The out parameter is assigned only on success.
FieldError readArgument(const Json* arg, ArgumentKind kind, MethodArgument& out, FieldContext& context) {
    const bool absent = !arg || arg->is_null();
    if (kind == ArgumentKind::None) {
        if (!absent) return "the method takes no \"arg\"";
        out = std::monostate{};
        return {};
    }
    if (absent) return std::string("the method needs an \"arg\": ") + kindName(kind);
    // The type of the seed value selects both the FieldTraits reader and the alternative stored in
    // the variant: take(0) reads an int, take(0.0f) a float. The seed's own value is merely a
    // starting point for the reader.
    auto take = [&](auto value) -> FieldError {
        if (auto error = FieldTraits<decltype(value)>::read(*arg, value, context)) return "arg: " + *error;
        out = std::move(value);
        return {};
    };
    switch (kind) {
        case ArgumentKind::Int:
            return take(0);
        case ArgumentKind::Float:
            return take(0.0f);
        case ArgumentKind::Bool:
            return take(false);
        case ArgumentKind::String:
            return take(std::string());
        case ArgumentKind::Object:
            if (arg->is_string() && arg->get<std::string>().empty()) return "arg: expected a path to an object";
            return take(Ref<GameObject>());
        case ArgumentKind::None:
            break;
    }
    return {};
}

}  // namespace

ComponentMethods& ComponentMethods::global() {
    static ComponentMethods methods;
    return methods;
}

// Registering a name again for the same type replaces the entry in place, so a name occurs at most
// once per type. Pointers handed out by find() should not be kept across an add, which may
// overwrite or move the entry.
void ComponentMethods::add(std::type_index type, ComponentMethod method) {
    auto& list = methods_[type];
    auto same = std::find_if(list.begin(), list.end(), [&](const ComponentMethod& m) { return m.name == method.name; });
    if (same != list.end())
        *same = std::move(method);
    else
        list.push_back(std::move(method));
}

// Looks under the named type alone; methods registered for a base class are not searched.
const ComponentMethod* ComponentMethods::find(std::string_view typeName, std::string_view method) const {
    const ComponentType* type = Registry::global().find(typeName);
    if (!type) return nullptr;
    auto it = methods_.find(type->type);
    if (it == methods_.end()) return nullptr;
    auto found =
        std::find_if(it->second.begin(), it->second.end(), [&](const ComponentMethod& m) { return m.name == method; });
    return found == it->second.end() ? nullptr : &*found;
}

// Does nothing when the target is empty, the method is not registered or the target lacks the
// component. The argument's kind is not compared here; that match is established by read(), so a
// call built by hand must supply the right alternative.
void MethodCall::invoke() const {
    if (!target) return;
    const ComponentMethod* found = ComponentMethods::global().find(component, method);
    if (!found) return;
    if (Component* c = found->find(*target)) found->call(*c, argument);
}

FieldError FieldTraits<MethodCall>::read(const Json& j, MethodCall& out, FieldContext& context) {
    if (!j.is_object()) return "expected {\"target\", \"component\", \"method\", \"arg\"}";
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
            return "unknown key \"" + it.key() + "\" in a call";
    const Json component = j.value("component", Json());
    const Json method = j.value("method", Json());
    if (!component.is_string() || !method.is_string()) return "a call needs a \"component\" and a \"method\"";
    // Tested apart from the method lookup, which returns nullptr for both an unknown type and an
    // unknown method, so that the message can tell them apart.
    if (!Registry::global().find(component.get<std::string>()))
        return "unknown component type \"" + component.get<std::string>() + "\"";
    const ComponentMethod* found =
        ComponentMethods::global().find(component.get<std::string>(), method.get<std::string>());
    if (!found) return component.get<std::string>() + " has no method \"" + method.get<std::string>() + "\" to call";

    // Filled in locally and moved to out at the end, so a failed read leaves the caller's call as
    // it was.
    MethodCall call{nullptr, component.get<std::string>(), method.get<std::string>(), {}};
    const Json target = j.value("target", Json());
    if (target.is_null() || (target.is_string() && target.get<std::string>().empty()))
        return "a call needs a \"target\"";
    if (auto error = FieldTraits<Ref<GameObject>>::read(target, call.target, context)) return "target: " + *error;
    const Json* arg = j.contains("arg") ? &j["arg"] : nullptr;
    if (auto error = readArgument(arg, found->argument, call.argument, context)) return error;
    out = std::move(call);
    return {};
}

Json FieldTraits<MethodCall>::write(const MethodCall& call) {
    Json j{{"target", FieldTraits<Ref<GameObject>>::write(call.target)},
           {"component", call.component},
           {"method", call.method}};
    // A call without argument gets no "arg" key, matching what readArgument expects for such a
    // method.
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (!std::is_same_v<V, std::monostate>) j["arg"] = FieldTraits<V>::write(value);
        },
        call.argument);
    return j;
}

void FieldTraits<MethodCall>::copy(const MethodCall& from, MethodCall& to, const CloneMap& map) {
    to = from;
    // References into a copied subtree follow the copy, as reference fields do.
    FieldTraits<Ref<GameObject>>::copy(from.target, to.target, map);
    // The assignment above gave both variants the same alternative, so this std::get cannot throw.
    if (auto* object = std::get_if<Ref<GameObject>>(&from.argument))
        FieldTraits<Ref<GameObject>>::copy(*object, std::get<Ref<GameObject>>(to.argument), map);
}

}  // namespace engine
