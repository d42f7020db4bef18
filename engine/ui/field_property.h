#pragma once
// A registered field that scene data, cloning and scripts reach through its owner's accessors,
// for values whose change has effects: a rectangle's anchors move its object, an image's fill
// amount is clamped, a slider's value moves its handle. The owner holds one per such field:
//   FieldProperty<Image, float> fillAmountField_{*this, &Image::fillAmount, &Image::setFillAmount};
// and registers that member like any other: .field("fillAmount", &Image::fillAmountField_).
#include <utility>

#include "engine/io/field_traits.h"

namespace engine {

template <class Owner, class V>
class FieldProperty {
public:
    using Getter = V (Owner::*)() const;
    using Setter = void (Owner::*)(V);

    FieldProperty(Owner& owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
    FieldProperty(const FieldProperty&) = delete;
    FieldProperty& operator=(const FieldProperty&) = delete;

    V get() const { return (owner_.*get_)(); }
    void set(V value) const { (owner_.*set_)(std::move(value)); }

private:
    Owner& owner_;
    Getter get_;
    Setter set_;
};

template <class Owner, class V>
struct FieldTraits<FieldProperty<Owner, V>> {
    using Property = FieldProperty<Owner, V>;
    static constexpr const char* typeName = FieldTraits<V>::typeName;

    static FieldError read(const Json& j, Property& property, FieldContext& context) {
        V value = property.get();
        if (auto error = FieldTraits<V>::read(j, value, context)) return error;
        property.set(std::move(value));
        return {};
    }
    static Json write(const Property& property) { return FieldTraits<V>::write(property.get()); }
    static void copy(const Property& from, Property& to, const CloneMap& map) {
        V value = to.get();
        FieldTraits<V>::copy(from.get(), value, map);
        to.set(std::move(value));
    }
};

}  // namespace engine
