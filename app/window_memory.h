#pragma once
// The desktop window's last size and place, kept in a small file beside the save
// ("prefs.db" -> "prefs.window") so that the save itself holds only the game's own keys.
#include <filesystem>
#include <optional>

#include "engine/platform/sdl/window_size.h"

namespace app {

std::filesystem::path windowFileFor(const std::filesystem::path& saveFile);
// Nothing when the file is missing or does not hold a place.
std::optional<engine::WindowPlace> readWindowPlace(const std::filesystem::path& file);
// False (logged) when it cannot be written; the game goes on either way.
bool writeWindowPlace(const std::filesystem::path& file, const engine::WindowPlace& place);

}  // namespace app
