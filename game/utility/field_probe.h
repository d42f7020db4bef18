#pragma once
// Reads a registered field of a component found by object name and type name. The shell reads
// the finish flags of mini-games this way: each mini-game registers its component, and the shell
// needs no compile-time knowledge of it. A missing object, component or field reads as nothing.
#include <optional>
#include <string>
#include <string_view>

namespace game {

bool fieldFlag(std::string_view object, std::string_view type, std::string_view field);
std::optional<int> fieldInt(std::string_view object, std::string_view type, std::string_view field);
std::optional<std::string> fieldString(std::string_view object, std::string_view type, std::string_view field);

}  // namespace game
