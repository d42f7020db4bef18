#pragma once
// How each kind of component field is read from scene data, written back, and copied when an
// object is cloned. Engine modules specialise FieldTraits for their own field types (sprites,
// clips); enumerations list their names in EnumNames.
#include <array>
#include <cmath>
#include <limits>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

using Json = nlohmann::json;
using FieldError = std::optional<std::string>;  // nothing when the value was taken

enum class ResourceKind;

// What reading a field may need from its surroundings.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // The object at a path of the data being read; nullptr when there is none.
    virtual GameObject* resolve(std::string_view path) = 0;
    // Notes a resource the data names; false when it does not exist.
    virtual bool checkResource(ResourceKind kind, std::string_view path) = 0;
    // Notes a template the data names; false when there is none (live edits take any name).
    virtual bool checkTemplate(std::string_view /*name*/) { return true; }
};

// Original -> copy, for references inside a cloned subtree.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

template <class E>
struct EnumNames;  // specialise: static constexpr std::array<std::pair<E, const char*>, N> values{...};

template <class T, class = void>
struct FieldTraits;

template <class T>
struct PlainCopy {
    static void copy(const T& from, T& to, const CloneMap&) { to = from; }
};

// Finite numbers within float range, minCount to maxCount of them in a JSON list.
FieldError readFloats(const Json& j, float* out, size_t minCount, size_t maxCount);

template <>
struct FieldTraits<int> : PlainCopy<int> {
    static constexpr const char* typeName = "int";
    static FieldError read(const Json& j, int& out, FieldContext&) {
        if (!j.is_number()) return "expected a whole number";
        const double v = j.get<double>();  // exact for every int, and checked before converting
        if (!(v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()))
            return "expected a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                   std::to_string(std::numeric_limits<int>::max());
        if (v != std::trunc(v)) return "expected a whole number";
        out = static_cast<int>(v);
        return {};
    }
    static Json write(const int& v) { return v; }
};

template <>
struct FieldTraits<float> : PlainCopy<float> {
    static constexpr const char* typeName = "float";
    static FieldError read(const Json& j, float& out, FieldContext&) { return readFloats(Json::array({j}), &out, 1, 1); }
    static Json write(const float& v) { return v; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
    static constexpr const char* typeName = "bool";
    static FieldError read(const Json& j, bool& out, FieldContext&) {
        if (!j.is_boolean()) return "expected true or false";
        out = j.get<bool>();
        return {};
    }
    static Json write(const bool& v) { return v; }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
    static constexpr const char* typeName = "string";
    static FieldError read(const Json& j, std::string& out, FieldContext&) {
        if (!j.is_string()) return "expected a string";
        out = j.get<std::string>();
        return {};
    }
    static Json write(const std::string& v) { return v; }
};


template <>
struct FieldTraits<Vec2> : PlainCopy<Vec2> {
    static constexpr const char* typeName = "vec2";
    static FieldError read(const Json& j, Vec2& out, FieldContext&) { return readFloats(j, &out.x, 2, 2); }
    static Json write(const Vec2& v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldTraits<Vec3> : PlainCopy<Vec3> {
    static constexpr const char* typeName = "vec3";
    static FieldError read(const Json& j, Vec3& out, FieldContext&) {
        out.z = 0.0f;
        return readFloats(j, &out.x, 2, 3);
    }
    static Json write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldTraits<Color> : PlainCopy<Color> {
    static constexpr const char* typeName = "color";
    static FieldError read(const Json& j, Color& out, FieldContext&) {
        if (j.is_string()) {
            auto parsed = Color::parse(j.get<std::string>());
            if (!parsed) return "expected a colour \"#RRGGBBAA\"";
            out = *parsed;
            return {};
        }
        out.a = 1.0f;
        return readFloats(j, &out.r, 3, 4);
    }
    static Json write(const Color& c) { return c.toHtml(); }
};

// References are written as paths within the file: "Panel/Text", or "." for a template's root.
template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* typeName = std::is_same_v<T, GameObject> ? "object" : "component";
    static FieldError read(const Json& j, Ref<T>& out, FieldContext& context) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return out = nullptr, FieldError{};
        if (!j.is_string()) return "expected a path to an object";
        GameObject* object = context.resolve(j.get<std::string>());
        if (!object) return "no object at \"" + j.get<std::string>() + "\"";
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else {
            T* component = object->getComponent<T>();
            if (!component) return "\"" + j.get<std::string>() + "\" has no component of the referenced type";
            out = component;
        }
        return {};
    }
    static Json write(const Ref<T>& ref) {
        if (!ref) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return ref->path();
        else
            return ref->gameObject().path();
    }
    static void copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        auto it = from ? map.find(from.get()) : map.end();
        to = it == map.end() ? from : Ref<T>(static_cast<T*>(it->second));
    }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
    static constexpr const char* typeName = "enum";
    static FieldError read(const Json& j, E& out, FieldContext&) {
        if (!j.is_string()) return "expected one of " + choices();
        for (const auto& [value, name] : EnumNames<E>::values)
            if (j.get<std::string>() == name) return out = value, FieldError{};
        return "\"" + j.get<std::string>() + "\" is not one of " + choices();
    }
    static Json write(const E& v) {
        for (const auto& [value, name] : EnumNames<E>::values)
            if (value == v) return name;
        return static_cast<int>(v);
    }
    static std::string choices() {
        std::string all;
        for (const auto& entry : EnumNames<E>::values) all += (all.empty() ? "" : ", ") + std::string(entry.second);
        return all;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr const char* typeName = "list";
    static FieldError read(const Json& j, std::vector<T>& out, FieldContext& context) {
        if (!j.is_array()) return "expected a list";
        std::vector<T> items(j.size());
        for (size_t i = 0; i < j.size(); ++i)
            if (auto error = FieldTraits<T>::read(j[i], items[i], context))
                return "item " + std::to_string(i) + ": " + *error;
        out = std::move(items);
        return {};
    }
    static Json write(const std::vector<T>& items) {
        Json all = Json::array();
        for (const T& item : items) all.push_back(FieldTraits<T>::write(item));
        return all;
    }
    static void copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) FieldTraits<T>::copy(from[i], to[i], map);
    }
};

}  // namespace engine
