#pragma once
// A UI picture: a sprite stretched over its rectangle (a plain colour without one), tinted, and
// when filled only partly shown, the way progress buttons fill up.
#include <string_view>

#include "engine/anim/sprite_swappable.h"
#include "engine/ui/field_property.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic, public SpriteSwappable {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Horizontal fills from Left or Right, vertical from Bottom or Top, radial from the middle
    // of any edge.
    Fill::Origin fillOrigin = Fill::Origin::Bottom;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1

    // The part the renderer shows: everything for a simple image.
    Fill fill() const;

    void draw(DrawContext& context) override;
    void setSpriteByPath(std::string_view resourcePath) override;

private:
    friend void registerUiComponents(Registry& registry);

    float fillAmount_ = 1.0f;
    FieldProperty<Image, float> fillAmountField_{*this, &Image::fillAmount, &Image::setFillAmount};
};

template <>
struct EnumNames<Image::Type> {
    static constexpr std::array<std::pair<Image::Type, const char*>, 2> values{{
        {Image::Type::Simple, "Simple"},
        {Image::Type::Filled, "Filled"},
    }};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array<std::pair<Image::FillMethod, const char*>, 3> values{{
        {Image::FillMethod::Horizontal, "Horizontal"},
        {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial360, "Radial360"},
    }};
};

template <>
struct EnumNames<Fill::Origin> {
    static constexpr std::array<std::pair<Fill::Origin, const char*>, 4> values{{
        {Fill::Origin::Bottom, "Bottom"},
        {Fill::Origin::Right, "Right"},
        {Fill::Origin::Top, "Top"},
        {Fill::Origin::Left, "Left"},
    }};
};

}  // namespace engine
