#pragma once
// The shared colour table: one "#RRGGBBAA" text per colour name, parsed wherever something is
// tinted by name.
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace game {

struct ColorChooser {
    static constexpr std::string_view Red = "#FF0000FF";
    static constexpr std::string_view Blue = "#0000FFFF";
    static constexpr std::string_view Green = "#00FF00FF";
    static constexpr std::string_view Yellow = "#FBFF00FF";
    static constexpr std::string_view Orange = "#FF8300FF";
    static constexpr std::string_view Purple = "#800080FF";
    static constexpr std::string_view MatOrange = "#8842007F";  // orange for particle materials

    // The entry of a colour name ("Red"; the lower-case dye names "red" too); nothing for others.
    static std::optional<std::string_view> entry(std::string_view colorName);
    // The parsed colour of a name; nothing when the name is not in the table.
    static std::optional<engine::Color> color(std::string_view colorName);
};

}  // namespace game
