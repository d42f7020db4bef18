/*
 * Maps a resource path from scene data to a file under one asset folder. The folder is worked out
 * on first use and kept in a static that setRoot() and root() share; locate() joins it with a
 * checked path and exists() tests the result on disk. Call setRoot() before anything is located,
 * since paths already handed out do not follow a later change.
 */
#include "engine/io/resources.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kRootVariable = "WOOLROAD_ASSETS";
constexpr const char* kAssetFolder = "assets";

std::optional<std::filesystem::path>& cachedRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path defaultRoot() {
    // An empty variable counts as unset.
    if (const char* fromEnvironment = std::getenv(kRootVariable); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    // With an error code nothing is thrown where /proc is absent; the working directory is used
    // instead.
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return exe.parent_path() / kAssetFolder;
    return std::filesystem::current_path(error) / kAssetFolder;
}

bool isValidSegment(std::string_view segment) { return !segment.empty() && segment != "." && segment != ".."; }

}  // namespace

void Resources::setRoot(std::filesystem::path assetDir) {
    // Dropping the cached value makes the next root() read the environment again.
    if (assetDir.empty())
        cachedRoot().reset();
    else
        cachedRoot() = std::move(assetDir);
}

const std::filesystem::path& Resources::root() {
    auto& root = cachedRoot();
    if (!root) root = defaultRoot();
    return *root;
}

bool Resources::isValidPath(std::string_view resourcePath) {
    // A scene file must not reach outside the asset folder: "/etc/x" would replace the root
    // outright when joined, "../x" climb out of it. Backslashes and colons are separators or
    // drive letters elsewhere, so they are refused here too.
    if (resourcePath.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = resourcePath.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? resourcePath.size() : slash;
        // "/a" gives an empty first segment and "a/" an empty last one, so both are refused here,
        // as is the empty path.
        if (!isValidSegment(resourcePath.substr(start, end - start))) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::filesystem::path Resources::locate(ResourceKind kind, std::string_view resourcePath) {
    if (!isValidPath(resourcePath)) return {};
    // The extension is appended, not replaced, so a name with a dot keeps it: "a.b" gives a.b.png.
    const std::string name(resourcePath);
    switch (kind) {
        case ResourceKind::Sprite:
            return root() / (name + ".png");
        case ResourceKind::Clip:
            return root() / (name + ".wav");
        case ResourceKind::Font:
            return root() / "fonts" / (name + ".ttf");
    }
    return {};
}

bool Resources::exists(ResourceKind kind, std::string_view resourcePath) {
    const std::filesystem::path path = locate(kind, resourcePath);
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::filesystem::path Resources::scenesDir() { return root() / "scenes"; }

std::filesystem::path Resources::templatesDir() { return root() / "templates"; }

}  // namespace engine
