/*
 * Adds one scenario verb that compares the text an object shows with an expected string and fails
 * the run, naming what it found instead, when they differ.
 */
#include "engine/ui/ui_script_verbs.h"

#include "engine/io/registry.h"
#include "engine/script/scenario_script.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr const char* kTextField = "text";

// The UI text on the object, else the "text" field of any registered component that has one.
std::optional<std::string> shownText(const GameObject& object) {
    if (const Text* text = object.getComponent<Text>()) return text->text;
    // Components are tried in the object's own order. One that is not registered, or whose "text"
    // field is not a string, is passed over and the search goes on.
    for (const auto& c : object.components()) {
        const ComponentType* type = Registry::global().typeOf(*c);
        const FieldInfo* field = type ? type->field(kTextField) : nullptr;
        if (field && field->typeName == FieldTraits<std::string>::typeName) return field->write(*c).get<std::string>();
    }
    return std::nullopt;
}

StepOutcome expectText(ScriptRun& run, const ScriptLine& line) {
    const std::string& path = line.arg(1);
    const GameObject* object = run.object(path);
    if (!object) return run.fail("no object \"" + path + "\"");
    const std::optional<std::string> found = shownText(*object);
    if (!found) return run.fail(object->path() + " shows no text");
    // The match is exact, so case and spaces count. The path is argument 1 and the text argument
    // 2, hence the three arguments the verb demands.
    return *found == line.arg(2) ? StepOutcome::Continue : run.fail("\"" + *found + "\"");
}

}  // namespace

void registerUiScriptVerbs() {
    ScriptVerbs::global().add({"expect text", 3, 3,
                               [](const ScriptLine& line) -> std::optional<std::string> {
                                   if (line.argCount() != 3) return "expect text OBJECT \"TEXT\"";
                                   return std::nullopt;
                               },
                               expectText});
}

}  // namespace engine
