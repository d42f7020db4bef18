#pragma once
// The built-in scenario of `woolroad --demo`: the game played as a player would, through input
// only, from the splash along the chain, and the `screenshot` verb it uses to picture a scene at
// the moment that shows it best.
#include <filesystem>
#include <optional>

#include "engine/script/scenario_script.h"

namespace app {

// The demo's script: the chapters in the folder (`NN-stage.script`, one per stage of the chain),
// in file-name order, as one script. Nothing (with the reason on stderr) when they cannot be read.
std::optional<engine::ParsedScript> demoScript(const std::filesystem::path& chapterFolder);

// `screenshot`: the picture of the scene as it is now, in place of the one the screenshot folder
// got when the scene settled (so a scene is pictured once, at its best moment). `screenshot
// LABEL` keeps the settled picture and adds this one beside it, named after the label (for a
// scene worth showing at several moments). Without a screenshot folder it does nothing.
void registerDemoVerbs(std::optional<std::filesystem::path> screenshotFolder);

}  // namespace app
