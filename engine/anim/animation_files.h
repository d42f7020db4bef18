#pragma once
// Animation data files: assets/anims/<name>.json holds one clip or one animator controller, read
// once and shared by every component that names it. A field names a file, or carries the same
// data inline.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/field_traits.h"

namespace engine {

// The file behind a name ("map/tree" -> <assets>/anims/map/tree.json); empty for a name that
// would leave the asset folder.
std::filesystem::path animationFile(std::string_view name);
// The file's JSON, or why there is none.
FieldError readAnimationFile(std::string_view name, Json& out);

// Reads a field that names an animation file or holds the data inline. Parse reads the data:
//   FieldError parse(const Json& data, Json reference, const std::string& defaultName,
//                    FieldContext&, std::shared_ptr<const T>& out)
// A file's default name is its last path segment. Files that fail are not kept, so every field
// naming them reports the fault.
template <class T, class Parse>
FieldError readAnimationReference(const Json& j, std::shared_ptr<const T>& out, FieldContext& context, Parse parse) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return out = nullptr, FieldError{};
    if (j.is_object()) return parse(j, j, std::string(), context, out);
    if (!j.is_string()) return "expected the name of a file under anims/, or the data itself";

    static std::map<std::filesystem::path, std::shared_ptr<const T>> loaded;
    const std::string name = j.get<std::string>();
    const std::filesystem::path file = animationFile(name);
    if (auto it = loaded.find(file); it != loaded.end()) return out = it->second, FieldError{};
    Json data;
    if (auto error = readAnimationFile(name, data)) return error;
    const size_t slash = name.rfind('/');
    if (auto error = parse(data, j, name.substr(slash == std::string::npos ? 0 : slash + 1), context, out))
        return "anims/" + name + ".json: " + *error;
    loaded.emplace(file, out);
    return {};
}

}  // namespace engine
