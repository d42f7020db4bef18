#pragma once
// A headless engine with an in-memory scene library, for tests that drive frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/io/engine_components.h"
#include "engine/io/registry.h"
#include "engine/io/scene_library.h"
#include "engine/platform/headless/headless_platform.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() { registerEngineComponents(Registry::global()); }

    // Adds a scene from JSON text ({"objects": [...]}) and puts it on the scene list.
    void addScene(const std::string& name, const std::string& json) {
        library.addScene(name, Json::parse(json));
        auto list = library.sceneList();
        list.push_back(name);
        library.setSceneList(list);
    }

    HeadlessPlatform platform;
    SceneLibrary library;
    Engine engine{platform, nullptr, &library};
};

}  // namespace engine::testing
