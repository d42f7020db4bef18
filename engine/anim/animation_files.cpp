/*
 * Maps an animation name to its JSON file and loads it, with a separate message for a bad name, an
 * absent file and unreadable JSON. Nothing is cached here.
 */
#include "engine/anim/animation_files.h"


#include "engine/io/resources.h"
#include "engine/io/scene_library.h"

namespace engine {
namespace {

constexpr const char* kAnimationFolder = "anims";
constexpr const char* kExtension = ".json";

}  // namespace

std::filesystem::path animationFile(std::string_view name) {
    // The empty path is the signal for a bad name, which readAnimationFile tests before touching
    // the disk.
    if (!Resources::isValidPath(name)) return {};
    return Resources::root() / kAnimationFolder / (std::string(name) + kExtension);
}

FieldError readAnimationFile(std::string_view name, Json& out) {
    const std::filesystem::path file = animationFile(name);
    if (file.empty()) return "\"" + std::string(name) + "\" is not an animation name";
    if (!std::filesystem::exists(file)) return "no animation \"" + std::string(name) + "\" (" + file.string() + ")";
    std::string error;
    std::optional<Json> document = readJsonFile(file, error);
    if (!document) return file.string() + " " + error;
    // Reached only on success, so a failed read leaves `out` unchanged.
    out = std::move(*document);
    return {};
}

}  // namespace engine
