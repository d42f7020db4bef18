#pragma once
// A scratch asset root for one test (the previous root comes back after it), and the field
// context the scene checker reads data with: resources must exist under the current root.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/field_traits.h"
#include "engine/io/resources.h"

namespace engine::testing {

class TempAssets {
public:
    TempAssets() : previous_(Resources::root()) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("woolroad_assets_" + std::to_string(getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
        Resources::setRoot(dir_);
    }
    ~TempAssets() {
        Resources::setRoot(previous_);
        std::filesystem::remove_all(dir_);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative) << text;
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path dir_;
};

class CheckingContext : public FieldContext {
public:
    GameObject* resolve(std::string_view) override { return nullptr; }
    bool checkResource(ResourceKind kind, std::string_view path) override { return Resources::exists(kind, path); }
};

}  // namespace engine::testing
