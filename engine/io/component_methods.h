#pragma once
// Methods of registered components that scene data may call by name, the way a button's click is
// wired to the router in a scene file:
//   "onClick": [{"target": "Main Camera", "component": "SceneManagement", "method": "loadScene", "arg": "Map"}]
// A component type offers its methods beside its fields, once, where it registers:
//   ComponentMethods::global().add<SceneManagement>("loadScene", &SceneManagement::loadScene);
// A method takes nothing, or one int, float, bool, string or object (written as a path in the
// file); whatever it returns is ignored.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/io/field_traits.h"

namespace engine {

enum class ArgumentKind { None, Int, Float, Bool, String, Object };

using MethodArgument = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

// How a C++ parameter type is given in scene data.
template <class A>
struct MethodArgumentOf;

template <>
struct MethodArgumentOf<int> {
    static constexpr ArgumentKind kind = ArgumentKind::Int;
    static int from(const MethodArgument& a) { return std::get<int>(a); }
};
template <>
struct MethodArgumentOf<float> {
    static constexpr ArgumentKind kind = ArgumentKind::Float;
    static float from(const MethodArgument& a) { return std::get<float>(a); }
};
template <>
struct MethodArgumentOf<bool> {
    static constexpr ArgumentKind kind = ArgumentKind::Bool;
    static bool from(const MethodArgument& a) { return std::get<bool>(a); }
};
template <>
struct MethodArgumentOf<std::string> {
    static constexpr ArgumentKind kind = ArgumentKind::String;
    static const std::string& from(const MethodArgument& a) { return std::get<std::string>(a); }
};
template <>
struct MethodArgumentOf<std::string_view> {
    static constexpr ArgumentKind kind = ArgumentKind::String;
    static std::string_view from(const MethodArgument& a) { return std::get<std::string>(a); }
};
template <>
struct MethodArgumentOf<GameObject*> {
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    static GameObject* from(const MethodArgument& a) { return std::get<Ref<GameObject>>(a).get(); }
};

struct ComponentMethod {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::function<Component*(const GameObject&)> find;  // the component of the type on an object
    std::function<void(Component&, const MethodArgument&)> call;
};

class ComponentMethods {
public:
    static ComponentMethods& global();

    // C is the registered component type; the method may be declared on a base of it.
    template <class C, class R, class Owner>
    void add(std::string name, R (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, C>);
        add(typeid(C), {std::move(name), ArgumentKind::None, finder<C>(),
                        [method](Component& c, const MethodArgument&) { (static_cast<C&>(c).*method)(); }});
    }
    template <class C, class R, class Owner, class A>
    void add(std::string name, R (Owner::*method)(A)) {
        static_assert(std::is_base_of_v<Owner, C>);
        using Argument = MethodArgumentOf<std::remove_cvref_t<A>>;
        add(typeid(C), {std::move(name), Argument::kind, finder<C>(), [method](Component& c, const MethodArgument& a) {
                            (static_cast<C&>(c).*method)(Argument::from(a));
                        }});
    }

    // The named method of a registered component type; nullptr when it offers none by that name.
    const ComponentMethod* find(std::string_view typeName, std::string_view method) const;

private:
    template <class C>
    static std::function<Component*(const GameObject&)> finder() {
        return [](const GameObject& object) -> Component* { return object.getComponent<C>(); };
    }
    void add(std::type_index type, ComponentMethod method);

    std::map<std::type_index, std::vector<ComponentMethod>> methods_;
};

// One call wired in scene data: a registered method of a component on an object of the same file,
// with the argument the data gives.
struct MethodCall {
    Ref<GameObject> target;
    std::string component;  // registered type name
    std::string method;
    MethodArgument argument;

    // Calls it; nothing happens when the target object or its component is gone, as with any
    // lookup that finds nothing.
    void invoke() const;
};

template <>
struct FieldTraits<MethodCall> {
    static constexpr const char* typeName = "call";
    static FieldError read(const Json& j, MethodCall& out, FieldContext& context);
    static Json write(const MethodCall& call);
    static void copy(const MethodCall& from, MethodCall& to, const CloneMap& map);
};

}  // namespace engine
