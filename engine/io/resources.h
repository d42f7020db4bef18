#pragma once
// Where the built assets live, and which file a resource path names.
// Resource paths come from scene files ("a_tarla/cicek_3"); they never leave the asset folder.
#include <filesystem>
#include <string_view>

namespace engine {

enum class ResourceKind { Sprite, Clip, Font };

class Resources {
public:
    // An empty path goes back to the default below.
    static void setRoot(std::filesystem::path assetDir);
    // Default: $WOOLROAD_ASSETS if set, else the "assets" folder beside the executable.
    static const std::filesystem::path& root();

    // Sprite "a_tarla/cicek_3" -> root/a_tarla/cicek_3.png; Clip -> .wav; Font "DejaVuSans" ->
    // root/fonts/DejaVuSans.ttf. An empty path for a resource path that is not allowed.
    static std::filesystem::path locate(ResourceKind kind, std::string_view resourcePath);
    static bool exists(ResourceKind kind, std::string_view resourcePath);

    // Relative, '/'-separated, no empty, "." or ".." segment, no backslash, colon or NUL.
    static bool isValidPath(std::string_view resourcePath);

    static std::filesystem::path scenesDir();
    static std::filesystem::path templatesDir();
};

}  // namespace engine
