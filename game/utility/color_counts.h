#pragma once
// A count per colour kept in a component's fields, with the preference key each is saved under:
// the purse's cloths, the boiler's dyes and the tailor's ropes all have this shape.
#include <array>
#include <string_view>

#include "game/utility/saturating.h"
#include "game/utility/services.h"

namespace game {

template <class Owner>
struct ColorCount {
    const char* color;  // as its owner's callers spell it
    const char* key;
    int Owner::*field;
};

template <class Owner, size_t N>
using ColorCounts = std::array<ColorCount<Owner>, N>;

// The field of a colour name; nullptr for a name not in the table.
template <class Owner, size_t N>
int* countOf(Owner& owner, const ColorCounts<Owner, N>& table, std::string_view color) {
    for (const auto& entry : table)
        if (color == entry.color) return &(owner.*entry.field);
    return nullptr;
}

template <class Owner, size_t N>
void loadCounts(Owner& owner, const ColorCounts<Owner, N>& table) {
    for (const auto& entry : table) owner.*entry.field = prefs().getInt(entry.key);
}

// Saves every count; the one named `pending` (if any) with `change` added, as a unit that is
// on its way is saved where it will be once the map has counted it.
template <class Owner, size_t N>
void saveCounts(const Owner& owner, const ColorCounts<Owner, N>& table, std::string_view pending = {},
                int change = 0) {
    for (const auto& entry : table)
        prefs().setInt(entry.key, saturatingAdd(owner.*entry.field, pending == entry.color ? change : 0));
}

}  // namespace game
