/*
 * Turns JSON scene and template documents into live game objects, and copies live objects. load(),
 * addScene() and addTemplate() fill the library; buildScene(), instantiate() and check() then run
 * a SceneBuilder over the stored JSON. The builder creates objects and components first and queues
 * each component's entry with its file's scope; applyFields() then reads the queued entries, so it
 * has to follow the build. A bad entry does not stop a build: it goes to a list or to the log and
 * the rest goes on. cloneObject() splits its work the same way: the tree first, then the fields.
 */
#include "engine/io/scene_library.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/log.h"
#include "engine/io/registry.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Bounds templates inside templates. A scene's entries start at depth 0 and a template's body is
// built one deeper, so a template that contains itself is refused at depth 16 instead of recursing
// without end.
constexpr int kMaxTemplateDepth = 16;
// Deeper than any scene we draw, shallow enough that building never runs out of stack.
constexpr int kMaxObjectNesting = 48;
// A level of children costs two JSON levels, the list and the object in it, so 48 nested objects
// use about 97 and leave room for components and their values.
constexpr int kMaxJsonNesting = 128;
constexpr long long kMaxLayer = 31;
constexpr double kMaxDegrees = 1e6;
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",   "layer",      "active",   "position",
                                                        "rotation", "scale", "components", "children", "template",
                                                        "edits"};
const std::set<std::string, std::less<>> kEditKeys = {"path", "active", "position", "rotation", "scale", "components"};

// A string member of a JSON object, or the fallback when it is absent or not a string.
std::string stringAt(const Json& object, const char* key, const std::string& fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // On Linux a folder can open as a stream and fail only on the first read, and the empty text
    // would then be reported as bad JSON.
    if (std::filesystem::is_directory(file, ec)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        error = "cannot be read";
        return std::nullopt;
    }
    bool tooDeep = false;
    // Refused while parsing, before a deep document is ever built (or torn down) recursively.
    const Json::parser_callback_t bounded = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonNesting) tooDeep = true;
        return !tooDeep;
    };
    // Read whole first: the parser reading the stream itself goes a character at a time.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsing without exceptions gives a discarded value for bad text, and comments in the file
    // are accepted. tooDeep is tested on its own first, because a document the callback refused
    // need not count as a syntax error.
    Json document = Json::parse(text, bounded, false, true);
    if (tooDeep) {
        error = "nests deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return std::nullopt;
    }
    if (document.is_discarded()) {
        error = "is not valid JSON";
        return std::nullopt;
    }
    return document;
}

// Builds objects from entries in two passes: first every object and component, then every
// field, so that references can point anywhere in the file.
class SceneBuilder : public FieldContext {
public:
    SceneBuilder(const SceneLibrary& library, Scene& scene, std::vector<LoadProblem>* problems)
        : library_(library), scene_(scene), problems_(problems) {}

    // The roots of a scene document.
    void buildScene(const SceneLibrary::Document& document) {
        Scope& scope = scopes_.emplace_back(Scope{document.file, {}, nullptr});
        auto objects = document.json.find("objects");
        if (objects == document.json.end()) return;
        if (!objects->is_array()) return report(scope, "", "\"objects\" must be a list");
        for (const Json& entry : *objects)
            if (GameObject* root = buildObject(entry, nullptr, scope, "", 0)) scope.roots.push_back(root);
    }

    GameObject* buildTemplate(std::string_view name, GameObject* parent, const std::string& at, int depth,
                              int nesting = 0) {
        auto it = library_.templates_.find(name);
        if (it == library_.templates_.end()) return nullptr;
        // A template body gets a scope of its own, so its problems name the template's file and
        // its references are looked up inside this copy, even when several copies stand in one
        // scene.
        Scope& scope = scopes_.emplace_back(Scope{it->second.file, {}, nullptr});
        // Nesting passes through unchanged because the body's root takes the place of the entry
        // that named the template; only the template depth grows.
        GameObject* root = buildObject(it->second.json, parent, scope, at, depth + 1, nesting);
        scope.templateRoot = root;
        return root;
    }

    // Second pass; true when every field was taken.
    bool applyFields() {
        // Entries are applied in the order they were queued, which decides overrides. A template's
        // body queues its entries before the instance that uses it: size 10 in the template and 20
        // in the instance write the same component twice and end at 20.
        for (const Pending& p : pending_) {
            // resolve() reads current_, so a path is looked up in the file that wrote it: a
            // template's own field inside the template, an override in the instancing file.
            current_ = p.scope;
            for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
                const std::string& key = it.key();
                const Json& value = it.value();
                if (key == "type") continue;
                const FieldInfo* field = p.type->field(key);
                if (!field) {
                    report(*p.scope, p.objectPath, p.type->name + ": unknown field \"" + key + "\"");
                    continue;
                }
                if (auto error = readField(*field, *p.component, value))
                    report(*p.scope, p.objectPath, p.type->name + "." + key + ": " + *error);
            }
        }
        pending_.clear();
        // ok_ is never set back to true, so a problem from the first pass makes the result false
        // too.
        return ok_;
    }

    bool ok() const { return ok_; }

    // Every field type checks what it reads; a value of a shape no check foresaw is still a
    // problem of the file, never a crash of the game.
    FieldError readField(const FieldInfo& field, Component& component, const Json& value) {
        try {
            return field.read(component, value, *this);
        } catch (const Json::exception& e) {
            return std::string("a value of the wrong kind (") + e.what() + ")";
        }
    }

    // In a scene the first segment picks a root and the rest goes to that root: "Panel/Text" finds
    // root "Panel", then its descendant "Text". The first root of that name decides, so a later
    // one with the same name is not tried. current_ has to be set, so nothing may call this before
    // applyFields().
    GameObject* resolve(std::string_view path) override {
        if (current_->templateRoot) return current_->templateRoot->descendant(path);
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (GameObject* root : current_->roots)
            if (root->name() == first)
                return slash == std::string_view::npos ? root : root->descendant(path.substr(slash + 1));
        return nullptr;
    }

    bool checkResource(ResourceKind kind, std::string_view path) override { return Resources::exists(kind, path); }
    bool checkTemplate(std::string_view name) override { return library_.hasTemplate(name); }

private:
    struct Scope {
        std::string file;
        std::vector<GameObject*> roots;  // a scene's roots
        GameObject* templateRoot;        // or a template's root
    };
    // One component entry waiting for the second pass. entry points into the library's stored
    // JSON, so that document must not be replaced or changed before applyFields() has run.
    struct Pending {
        Component* component;
        const ComponentType* type;
        const Json* entry;
        Scope* scope;
        std::string objectPath;
    };

    void report(const Scope& scope, const std::string& objectPath, const std::string& message) {
        ok_ = false;
        if (problems_)
            problems_->push_back({scope.file, objectPath, message});
        else
            Log::error(LoadProblem{scope.file, objectPath, message}.text());
    }

    // `depth` counts templates inside templates; `nesting` counts objects inside objects.
    GameObject* buildObject(const Json& entry, GameObject* parent, Scope& scope, const std::string& parentPath,
                            int depth, int nesting = 0) {
        if (!entry.is_object()) {
            report(scope, parentPath, "an object entry must be a JSON object");
            return nullptr;
        }
        // For messages: a template instance without a name goes by its template, so "Flower" under
        // "Panel" is reported as "Panel/Flower", whatever name the template gives the object.
        const std::string label = stringAt(entry, "name", stringAt(entry, "template", "?"));
        const std::string path = parentPath.empty() ? label : parentPath + "/" + label;
        // The count carries on into template bodies, so the limit holds for the whole tree a build
        // makes and not just for one file.
        if (nesting >= kMaxObjectNesting) {
            report(scope, path, "objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
            return nullptr;
        }
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!kObjectKeys.contains(it.key())) report(scope, path, "unknown key \"" + it.key() + "\"");

        GameObject* object = nullptr;
        if (entry.contains("template")) {
            const std::string name = stringAt(entry, "template", "");
            if (depth >= kMaxTemplateDepth) {
                report(scope, path, "templates nest too deep (does \"" + name + "\" contain itself?)");
                return nullptr;
            }
            object = buildTemplate(name, parent, parentPath, depth, nesting);
            if (!object) {
                report(scope, path, "unknown template \"" + name + "\"");
                return nullptr;
            }
        } else {
            if (!entry.contains("name") || !entry["name"].is_string()) {
                report(scope, path, "an object needs a \"name\"");
                return nullptr;
            }
            object = scene_.createObject(entry["name"].get<std::string>(), parent);
        }
        // The template's body is complete by now, so the keys and components of this entry land on
        // top of it; an absent key keeps what the template set.
        applyObjectKeys(entry, *object, scope, path);
        addComponents(entry, *object, scope, path, entry.contains("template"));
        // Edits run before this entry's children exist, so they can reach what the template built
        // but not the children listed beside them.
        if (auto edits = entry.find("edits"); edits != entry.end()) applyEdits(*edits, *object, scope, path);
        if (auto children = entry.find("children"); children != entry.end()) {
            if (!children->is_array())
                report(scope, path, "\"children\" must be a list");
            else
                for (const Json& child : *children) buildObject(child, object, scope, path, depth, nesting + 1);
        }
        return object;
    }

    void applyObjectKeys(const Json& entry, GameObject& object, Scope& scope, const std::string& path) {
        // Each key goes through take(): an absent one does nothing, and an error is reported under
        // the key's name without stopping the others.
        auto take = [&](const char* key, auto apply) {
            if (auto it = entry.find(key); it != entry.end())
                if (auto error = apply(*it)) report(scope, path, std::string(key) + ": " + *error);
        };
        take("name", [&](const Json& j) -> FieldError {
            if (!j.is_string()) return "expected a string";
            object.setName(j.get<std::string>());
            return {};
        });
        take("tag", [&](const Json& j) -> FieldError {
            if (!j.is_string()) return "expected a string";
            object.setTag(j.get<std::string>());
            return {};
        });
        take("layer", [&](const Json& j) -> FieldError {
            if (!j.is_number_integer()) return "expected a whole number";
            // The range is checked in long long before the value becomes an int; 4294967296
            // narrowed first could arrive as layer 0.
            if (j.get<long long>() < 0 || j.get<long long>() > kMaxLayer) return "expected a layer 0 to 31";
            object.setLayer(j.get<int>());
            return {};
        });
        take("active", [&](const Json& j) -> FieldError {
            if (!j.is_boolean()) return "expected true or false";
            object.setActive(j.get<bool>());
            return {};
        });
        take("position", [&](const Json& j) {
            // Read into a copy so that a bad list leaves the transform alone. A two-number list
            // sets z to 0 rather than keeping it: [3, 4] over (1, 2, 5) gives (3, 4, 0).
            Vec3 p = object.transform().localPosition();
            auto error = FieldTraits<Vec3>::read(j, p, *this);
            if (!error) object.transform().setLocalPosition(p);
            return error;
        });
        take("rotation", [&](const Json& j) -> FieldError {
            if (!j.is_number() || !std::isfinite(j.get<double>()) || std::fabs(j.get<double>()) > kMaxDegrees)
                return "expected a number of degrees";
            object.transform().setLocalRotation(j.get<float>());
            return {};
        });
        take("scale", [&](const Json& j) {
            Vec3 s{1, 1, 1};
            auto error = FieldTraits<Vec3>::read(j, s, *this);
            // The Vec3 reader fills a missing z with 0, which would flatten the object, so [2, 3]
            // is turned into (2, 3, 1) here.
            if (j.is_array() && j.size() == 2) s.z = 1.0f;
            if (!error) object.transform().setLocalScale(s);
            return error;
        });
    }

    // A template instance may change objects inside its copy: each edit names a descendant by
    // path and sets its keys or its components' fields, resolved in the instancing file.
    void applyEdits(const Json& edits, GameObject& instance, Scope& scope, const std::string& path) {
        if (!edits.is_array()) return report(scope, path, "\"edits\" must be a list");
        for (const Json& edit : edits) {
            // An edit that is no object, or has no path, ends with an empty target and is reported
            // by the same check as a path that finds nothing.
            const std::string target = edit.is_object() ? stringAt(edit, "path", "") : std::string();
            GameObject* object = target.empty() ? nullptr : instance.descendant(target);
            if (!object) {
                report(scope, path, "an edit names no object inside the instance (\"" + target + "\")");
                continue;
            }
            const std::string editPath = path + "/" + target;
            for (auto it = edit.begin(); it != edit.end(); ++it)
                if (!kEditKeys.contains(it.key())) report(scope, editPath, "unknown key \"" + it.key() + "\" in an edit");
            applyObjectKeys(edit, *object, scope, editPath);
            addComponents(edit, *object, scope, editPath, true);
        }
    }

    void addComponents(const Json& entry, GameObject& object, Scope& scope, const std::string& path,
                       bool isInstance) {
        auto list = entry.find("components");
        if (list == entry.end()) return;
        if (!list->is_array()) return report(scope, path, "\"components\" must be a list");
        for (const Json& c : *list) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                report(scope, path, "a component entry needs a \"type\"");
                continue;
            }
            const std::string typeName = c["type"].get<std::string>();
            const ComponentType* type = Registry::global().find(typeName);
            if (!type) {
                report(scope, path, "unknown component type \"" + typeName + "\"");
                continue;
            }
            // On an instance the first component of the type is reused, so two entries of one type
            // both write to it, the later one last; on a plain object they make two components.
            Component* component = isInstance ? existing(object, typeName) : nullptr;
            if (!component) component = object.addComponent(Registry::global().create(typeName));
            pending_.push_back({component, type, &c, &scope, path});
        }
    }

    // A template instance's component entry edits the template's component of that type.
    static Component* existing(GameObject& object, const std::string& typeName) {
        for (const auto& c : object.components())
            if (c->typeName() == typeName) return c.get();
        return nullptr;
    }

    const SceneLibrary& library_;
    Scene& scene_;
    std::vector<LoadProblem>* problems_;
    // A deque, because Pending and current_ keep pointers to scopes while nested templates add
    // more; a vector would move them when it grows.
    std::deque<Scope> scopes_;
    std::vector<Pending> pending_;
    Scope* current_ = nullptr;
    bool ok_ = true;
};

void SceneLibrary::load(const std::filesystem::path& assetRoot, std::vector<LoadProblem>& problems) {
    namespace fs = std::filesystem;
    auto readAll = [&](const fs::path& dir, const std::string& label, auto& into) {
        if (!fs::is_directory(dir)) return;
        for (const auto& file : fs::directory_iterator(dir)) {
            if (file.path().extension() != ".json" || file.path().filename() == "scenes.json") continue;
            const std::string reported = label + "/" + file.path().filename().string();
            std::string error;
            if (auto json = readJsonFile(file.path(), error))
                into[file.path().stem().string()] = Document{reported, std::move(*json)};
            else
                problems.push_back({reported, "", error});
        }
    };
    readAll(assetRoot / "scenes", "scenes", scenes_);
    readAll(assetRoot / "templates", "templates", templates_);

    std::string error;
    const auto list = readJsonFile(assetRoot / "scenes" / "scenes.json", error);
    if (!list || !list->is_object() || !(*list)["scenes"].is_array()) {
        problems.push_back({"scenes/scenes.json", "", list ? "must be {\"scenes\": [names]}" : error});
        return;
    }
    // Cleared only now, so an unreadable list leaves the earlier one in place. The check below
    // needs scenes_ filled, which is why the folders are read first.
    sceneList_.clear();
    for (const Json& name : (*list)["scenes"]) {
        if (name.is_string() && scenes_.contains(name.get<std::string>()))
            sceneList_.push_back(name.get<std::string>());
        else
            problems.push_back({"scenes/scenes.json", "", "the list names " + name.dump() + ", which is no scene file"});
    }
}

void SceneLibrary::addScene(const std::string& name, Json document) {
    scenes_[name] = Document{"scenes/" + name + ".json", std::move(document)};
}

void SceneLibrary::addTemplate(const std::string& name, Json document) {
    templates_[name] = Document{"templates/" + name + ".json", std::move(document)};
}

bool SceneLibrary::hasScene(std::string_view name) const { return scenes_.contains(name); }

bool SceneLibrary::hasTemplate(std::string_view name) const { return templates_.contains(name); }

// Every string of a document that names art, and of the templates it names, each once.
void SceneLibrary::collectArt(const Json& json, std::set<std::string, std::less<>>& seen,
                              std::vector<std::string>& art) const {
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        // Marked as seen before it is followed, which also ends the recursion when templates name
        // each other.
        if (text.empty() || !seen.insert(text).second) return;
        if (auto t = templates_.find(text); t != templates_.end())
            collectArt(t->second.json, seen, art);
        else if (Resources::exists(ResourceKind::Sprite, text))
            art.push_back(text);
    } else if (json.is_structured()) {
        for (const Json& item : json) collectArt(item, seen, art);
    }
}

std::vector<std::string> SceneLibrary::artOf(std::string_view scene) const {
    std::vector<std::string> art;
    if (auto it = scenes_.find(scene); it != scenes_.end()) {
        std::set<std::string, std::less<>> seen;
        collectArt(it->second.json, seen, art);
    }
    return art;
}

bool SceneLibrary::buildScene(std::string_view name, Scene& scene) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return false;
    // The art is decoded together first, several pictures at a time, rather than one by one
    // as the builder comes to each field; what the scene before showed and this one does not is
    // let go first, so the two scenes' pictures are never all held at once.
    const std::vector<std::string> art = artOf(name);
    TextureLibrary::forgetUnused(art);
    TextureLibrary::preload(art);
    SceneBuilder builder(*this, scene, nullptr);
    builder.buildScene(it->second);
    // False also when just one field was refused; the objects built so far stay in the scene, and
    // the problems are in the log.
    return builder.applyFields();
}

GameObject* SceneLibrary::instantiate(std::string_view templateName, Scene& scene, GameObject* parent) {
    // Checked here because buildTemplate() returns nullptr for an unknown name without reporting
    // it.
    if (!hasTemplate(templateName)) {
        Log::error("no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    // Both passes lie inside one batch, so fields and references have been set by the time
    // endBatch() runs.
    scene.beginBatch();
    SceneBuilder builder(*this, scene, nullptr);
    GameObject* root = builder.buildTemplate(templateName, parent, parent ? parent->path() : "", 0);
    builder.applyFields();
    scene.endBatch();
    return root;
}

std::vector<LoadProblem> SceneLibrary::check() const {
    std::vector<LoadProblem> problems;
    auto checkIn = [&](auto build) {
        Scene scratch;  // objects are built but never woken: no game code runs
        scratch.beginBatch();
        SceneBuilder builder(*this, scratch, &problems);
        build(builder, scratch);
        builder.applyFields();
        scratch.discardBatch();
    };
    for (const auto& [name, document] : scenes_) {
        checkIn([&](SceneBuilder& builder, Scene& scratch) {
            builder.buildScene(document);
            // Asked after the build, when the objects that templates bring in exist as well.
            for (const std::string& required : Registry::global().requiredObjects(name))
                if (!scratch.find(required))
                    problems.push_back({document.file, required, "the game looks this object up, but the scene has none"});
        });
    }
    for (const auto& [name, document] : templates_)
        checkIn([&](SceneBuilder& builder, Scene&) { builder.buildTemplate(name, nullptr, "", 0); });
    return problems;
}

namespace {

// Copies one object with its subtree and records each original and its copy in map. Component
// fields are left for cloneObject(), since a reference may point to a part of the tree not copied
// yet.
GameObject* copyTree(const GameObject& original, GameObject* parent, CloneMap& map,
                     std::vector<std::pair<const Component*, Component*>>& copies) {
    Scene& scene = original.scene();
    GameObject* copy = scene.createObject(original.name(), parent);
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->setActive(original.activeSelf());
    copy->transform().setLocalPosition(original.transform().localPosition());
    copy->transform().setLocalRotation(original.transform().localRotation());
    copy->transform().setLocalScale(original.transform().localScale());
    map[&original] = copy;
    for (const auto& c : original.components()) {
        std::unique_ptr<Component> made = Registry::global().create(c->typeName());
        // A skipped component gets no entry in map, so references to it in the copy go on pointing
        // to the original.
        if (!made) {
            Log::error("cannot copy a \"" + c->typeName() + "\" component of " + original.path() + ": not registered");
            continue;
        }
        Component* added = copy->addComponent(std::move(made));
        map[c.get()] = added;
        copies.emplace_back(c.get(), added);
    }
    for (size_t i = 0; i < original.childCount(); ++i) copyTree(*original.child(i), copy, map, copies);
    return copy;
}

}  // namespace

GameObject* cloneObject(const GameObject& original, GameObject* parent) {
    Scene& scene = original.scene();
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> copies;
    scene.beginBatch();
    GameObject* copy = copyTree(original, parent, map, copies);
    // Ref fields go through map here: a button's reference to a text inside the clone moves to the
    // copied text, while one to a camera outside has no entry and stays. Members not registered as
    // fields keep what the new component started with.
    for (const auto& [from, to] : copies)
        if (const ComponentType* type = Registry::global().find(from->typeName()))
            for (const FieldInfo& field : type->fields) field.copy(*from, *to, map);
    scene.endBatch();
    return copy;
}

GameObject* instantiate(std::string_view templateName, GameObject* parent) {
    // The cast gives null both without a provider and with one that is not a SceneLibrary.
    auto* library = dynamic_cast<SceneLibrary*>(Engine::get().sceneProvider());
    if (!library) {
        Log::error("no templates are loaded");
        return nullptr;
    }
    return library->instantiate(templateName, Engine::get().scene(), parent);
}

}  // namespace engine
