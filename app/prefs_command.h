#pragma once
// `woolroad prefs list | get KEY [TYPE] | set KEY TYPE VALUE`: the save file from the shell.
#include <filesystem>
#include <string>
#include <vector>

namespace app {

int runPrefsCommand(const std::filesystem::path& file, const std::vector<std::string>& args);

}  // namespace app
