/*
 * Looks colours up by name in one fixed table, ignoring case; color() builds on entry() and parses
 * the text it finds.
 */
#include "game/utility/color_chooser.h"

#include <array>
#include <utility>

namespace game {
namespace {

// Setting bit 0x20 folds ASCII case: 'R' (0x52) becomes 'r' (0x72). The size check comes first and
// keeps b[i] in range.
bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

}  // namespace

std::optional<std::string_view> ColorChooser::entry(std::string_view colorName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> table{{
        {"Red", Red}, {"Blue", Blue}, {"Green", Green}, {"Yellow", Yellow},
        {"Orange", Orange}, {"Purple", Purple}, {"MatOrange", MatOrange},
    }};
    for (const auto& [name, html] : table)
        if (sameLetters(name, colorName)) return html;
    return std::nullopt;
}

std::optional<engine::Color> ColorChooser::color(std::string_view colorName) {
    auto html = entry(colorName);
    return html ? engine::Color::parse(*html) : std::nullopt;
}

}  // namespace game
