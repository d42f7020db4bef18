#pragma once
namespace engine {

// Adds `expect text OBJECT "..."` to the scenario verbs: the text shown by the UI text (or any
// other text component, such as a TextMesh) on the object at that path.
void registerUiScriptVerbs();

}  // namespace engine
