#pragma once
// The product's command line: play, headless runs and scripts, and the two tools.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace app {

enum class Command { Play, Prefs, CheckScenes, Version, Help };

struct Options {
    Command command = Command::Play;
    std::optional<std::string> prefsFile;
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::string> script;
    bool demo = false;
    std::optional<std::string> screenshots;
    std::optional<unsigned long long> seed;
    std::optional<engine::Vec2> size;
    std::vector<std::string> prefsArgs;  // after "prefs": list | get KEY | set KEY TYPE VALUE
};

struct ParseResult {
    Options options;
    std::optional<std::string> error;
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
const char* usage();

}  // namespace app
