#pragma once
// Pictures the game writes (screenshots, the demo's views): RGBA, 8 bits a channel, first row on
// top, as the renderer reads them back.
#include <filesystem>
#include <string>

namespace engine {

// Writes the picture as a PNG; false with `error` saying why when it cannot.
bool writePng(const std::filesystem::path& file, const void* rgba, int width, int height, int rowBytes,
              std::string& error);

}  // namespace engine
