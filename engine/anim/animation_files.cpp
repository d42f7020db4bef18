#include "engine/anim/animation_files.h"

#include <fstream>

#include "engine/io/resources.h"

namespace engine {
namespace {

constexpr const char* kAnimationFolder = "anims";
constexpr const char* kExtension = ".json";

}  // namespace

std::filesystem::path animationFile(std::string_view name) {
    if (!Resources::isValidPath(name)) return {};
    return Resources::root() / kAnimationFolder / (std::string(name) + kExtension);
}

FieldError readAnimationFile(std::string_view name, Json& out) {
    const std::filesystem::path file = animationFile(name);
    if (file.empty()) return "\"" + std::string(name) + "\" is not an animation name";
    std::ifstream in(file);
    if (!in) return "no animation \"" + std::string(name) + "\" (" + file.string() + ")";
    out = Json::parse(in, nullptr, false, true);
    if (out.is_discarded()) return file.string() + " is not valid JSON";
    return {};
}

}  // namespace engine
