/*
 * Keeps the window's place as one line of four numbers in a file named after the save. Reading is
 * strict and gives nothing rather than a partial place; writing goes through a second file that is
 * then renamed.
 */
#include "app/window_memory.h"

#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace app {

std::filesystem::path windowFileFor(const std::filesystem::path& saveFile) {
    return std::filesystem::path(saveFile).replace_extension(".window");
}

std::optional<engine::WindowPlace> readWindowPlace(const std::filesystem::path& file) {
    std::ifstream in(file);
    engine::WindowPlace place;
    std::string rest;
    // "100 80 1366 768" is accepted, with or without a final newline. Three numbers, or anything
    // after the fourth, give nothing.
    if (!(in >> place.x >> place.y >> place.width >> place.height) || (in >> rest)) return std::nullopt;
    return place;
}

bool writeWindowPlace(const std::filesystem::path& file, const engine::WindowPlace& place) {
    // Written whole under another name first, so a kill halfway leaves the old place intact.
    std::filesystem::path partial = file;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << place.x << ' ' << place.y << ' ' << place.width << ' ' << place.height << '\n';
        if (!out.flush()) {
            engine::Log::error("cannot remember the window's place in " + partial.string());
            return false;
        }
    }
    std::error_code error;
    // Runs after the inner block has closed the stream.
    std::filesystem::rename(partial, file, error);
    if (error) engine::Log::error("cannot remember the window's place in " + file.string() + ": " + error.message());
    return !error;
}

}  // namespace app
