#pragma once
// Scenes and templates as data: the scene list, the JSON files under assets/scenes and
// assets/templates, building a scene's objects, instantiating and cloning, and the checker.
//
// An object entry:
//   { "name": "Sheep", "tag": "DragItem", "layer": 0, "active": true,
//     "position": [x, y] or [x, y, z], "rotation": degrees, "scale": [x, y],
//     "components": [ { "type": "SpriteRenderer", "sprite": "fixture/sheep", ... } ],
//     "children": [ ... ] }
// or an instance of a template, whose keys override the template's own:
//   { "template": "Puff", "name": "Puff2", "position": [1, 2], "components": [ ... ],
//     "edits": [ { "path": "Smoke/0", "active": false, "components": [ ... ] } ] }
// where an edit changes an object inside the copy, with references resolved in this file.
// Reference fields hold paths within their file ("Panel/Text"; "." is a template's root).
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/io/field_traits.h"

namespace engine {

struct LoadProblem {
    std::string file;
    std::string objectPath;
    std::string message;

    std::string text() const { return file + ": " + (objectPath.empty() ? "-" : objectPath) + ": " + message; }
};

// A JSON data file (comments allowed), or nothing with `error` saying why: unreadable, a folder,
// not JSON, or nested deeper than any of our files needs.
std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string& error);

class SceneLibrary : public SceneProvider {
public:
    // Reads scenes/scenes.json (the scene list), scenes/*.json and templates/*.json under the
    // asset root. Unreadable files are reported and left out.
    void load(const std::filesystem::path& assetRoot, std::vector<LoadProblem>& problems);
    // Adds (or replaces) a document directly: tests and tools.
    void addScene(const std::string& name, Json document);
    void addTemplate(const std::string& name, Json document);
    void setSceneList(std::vector<std::string> list) { sceneList_ = std::move(list); }

    const std::vector<std::string>& sceneList() const override { return sceneList_; }
    bool hasScene(std::string_view name) const override;
    bool buildScene(std::string_view name, Scene& scene) override;
    bool hasTemplate(std::string_view name) const;
    // The art a scene shows, its templates' included, each path once (empty for no such scene).
    std::vector<std::string> artOf(std::string_view scene) const;

    // A new copy of a template under parent (a root when nullptr), awake at once; nullptr and an
    // error logged when there is no such template.
    GameObject* instantiate(std::string_view templateName, Scene& scene, GameObject* parent = nullptr);

    // Every fault of every scene and template file: unknown types and fields, bad values,
    // unresolved references, missing resources, objects the game looks up that are missing.
    std::vector<LoadProblem> check() const;

private:
    struct Document {
        std::string file;  // as reported in problems: "scenes/Map.json"
        Json json;
    };
    friend class SceneBuilder;

    void collectArt(const Json& json, std::set<std::string, std::less<>>& seen, std::vector<std::string>& art) const;

    std::vector<std::string> sceneList_;
    std::map<std::string, Document, std::less<>> scenes_;
    std::map<std::string, Document, std::less<>> templates_;
};

// A deep copy of a live object with its components' registered fields; references into the
// copied subtree point at the copies. The copy wakes at once.
GameObject* cloneObject(const GameObject& original, GameObject* parent = nullptr);

// The running engine's templates.
GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);

// A field that names a template, so that the scene checker can tell a misspelt one.
struct TemplateName {
    std::string name;
    friend bool operator==(const TemplateName&, const TemplateName&) = default;
};

template <>
struct FieldTraits<TemplateName> : PlainCopy<TemplateName> {
    static constexpr const char* typeName = "template";
    static FieldError read(const Json& j, TemplateName& out, FieldContext& context) {
        if (!j.is_string()) return "expected the name of a template";
        const std::string name = j.get<std::string>();
        if (!name.empty() && !context.checkTemplate(name)) return "no template named \"" + name + "\"";
        out.name = name;
        return {};
    }
    static Json write(const TemplateName& t) { return t.name; }
};

}  // namespace engine
