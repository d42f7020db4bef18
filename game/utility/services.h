#pragma once
// Shorthands for the engine services game components use all the time.
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/prefs/preferences_store.h"

namespace game {

inline engine::PreferencesStore& prefs() { return engine::Engine::get().prefs(); }
inline const std::string& activeScene() { return engine::Engine::get().activeSceneName(); }
inline engine::GameObject* find(std::string_view name) { return engine::Engine::get().scene().find(name); }

template <class T>
T* findComponent(std::string_view objectName) {
    return engine::Engine::get().scene().findComponent<T>(objectName);
}

// Writes "tutorialOrder" unless the first pass is already complete (a stored 6 is never lowered).
inline void advanceTutorialOrder(int step) {
    if (prefs().getInt("tutorialOrder") != 6) prefs().setInt("tutorialOrder", step);
}

}  // namespace game
