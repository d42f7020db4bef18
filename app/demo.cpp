/*
 * Reads the demo's chapters into one script and supplies the verb that pictures a scene while a
 * script runs. The verb waits until the scene is old enough, picks a file name by looking at what
 * the folder already holds, draws the cameras into a surface in memory and writes that as a PNG.
 * The folder's file names are the only record of earlier pictures, so the naming here has to match
 * what the screenshot folder uses. The verb must be registered before a script that uses it is
 * parsed.
 */
#include "app/demo.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer_cache.h"
#include "engine/render/screenshots.h"
#include "engine/script/scenario_script.h"

namespace app {

std::optional<engine::ParsedScript> demoScript(const std::filesystem::path& chapterFolder) {
    std::vector<std::filesystem::path> chapters;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and so ends in the "no demo chapters" message below.
    for (const auto& entry : std::filesystem::directory_iterator(chapterFolder, error))
        if (entry.path().extension() == ".script") chapters.push_back(entry.path());
    if (chapters.empty()) {
        std::fprintf(stderr, "woolroad: no demo chapters in %s\n", chapterFolder.c_str());
        return std::nullopt;
    }
    // A directory is listed in no promised order, and the chapters only make sense in sequence.
    // The sort compares text, so numbers in the names need equal width: "10-" sorts before "2-".
    std::sort(chapters.begin(), chapters.end());
    std::string text;
    for (const auto& chapter : chapters) {
        std::ifstream in(chapter);
        if (!in) {
            std::fprintf(stderr, "woolroad: cannot read the demo chapter %s\n", chapter.c_str());
            return std::nullopt;
        }
        // The added newline keeps the last line of a chapter that lacks one from running into the
        // first line of the next.
        text += std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
    engine::ParsedScript script = engine::parseScriptText(text);
    if (script.error) {
        std::fprintf(stderr, "woolroad: the demo in %s: %s\n", chapterFolder.c_str(), script.error->c_str());
        return std::nullopt;
    }
    return script;
}

namespace {

constexpr int kSettledFrames = 2;  // after the settling frame, until its picture is written

struct Picture {
    int number = 0;
    std::string scene;
};

// "004-Cut.png" as the screenshot folder names its pictures; nothing for any other file.
std::optional<Picture> pictureOf(const std::filesystem::path& file) {
    // For "004-Cut.png" the number reads as 4 and rest is "-Cut.png", 8 characters long. Dropping
    // the dash and the 4 of ".png" leaves 8 - 5 = 3 characters, "Cut". A labelled
    // "005-Rope-full.png" gives the scene "Rope-full", so it is not taken for a picture of "Rope".
    const std::string name = file.filename().string();
    Picture picture;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), picture.number);
    const std::string_view rest(end, name.data() + name.size());
    if (error != std::errc() || !rest.starts_with('-') || !rest.ends_with(".png")) return std::nullopt;
    picture.scene = rest.substr(1, rest.size() - 5);
    return picture;
}

// The file the scene's picture goes to: the newest picture of that scene, else the next number.
std::filesystem::path pictureFile(const std::filesystem::path& folder, const std::string& scene) {
    // Zero means none found. With 001-Splash, 004-Cut and 005-Rope in the folder, Cut gets
    // 004-Cut.png again and a new scene Map gets 006-Map.png. An empty or unreadable folder starts
    // at 001.
    int newestOfScene = 0, newest = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::optional<Picture> picture = pictureOf(entry.path());
        if (!picture) continue;
        newest = std::max(newest, picture->number);
        if (picture->scene == scene) newestOfScene = std::max(newestOfScene, picture->number);
    }
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%03d-", newestOfScene ? newestOfScene : newest + 1);
    return folder / (prefix + scene + ".png");
}

// Draws what the screen shows now (every camera that draws to it, by depth) into a software
// surface of the screen's size, independent of whether the run has a window.
bool savePicture(engine::Engine& engine, const std::filesystem::path& file) {
    auto* renderSystem = engine.system<engine::RenderSystem>();
    if (!renderSystem) return false;
    const engine::Vec2 size = engine.platform().screenSize();
    // The renderer draws straight into this surface's pixels, so the surface must outlive it; the
    // pointer frees the surface on each way out.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                       SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
    if (!renderer) return false;
    {
        // The inner block ends the cache's life before the renderer it was built on is destroyed.
        engine::RendererCache cache(renderer);
        std::vector<engine::Camera*> cameras = engine.scene().findAllComponents<engine::Camera>();
        // Lower depths are drawn first and end up underneath. The stable sort leaves cameras of
        // equal depth in the order the scene listed them.
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
        for (const engine::Camera* camera : cameras)
            if (!camera->targetTexture) renderSystem->drawCamera(*camera, cache);
        // SDL may hold draw commands back in a batch; the flush makes sure they have reached the
        // pixels before the PNG is written.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);
    std::string error;
    return engine::writePng(file, surface->pixels, surface->w, surface->h, surface->pitch, error);
}

// A label names a picture kept beside the scene's own: "005-Rope-full.png" next to "005-Rope.png".
std::optional<std::string> labelProblem(const engine::ScriptLine& line) {
    // Returning nothing means the line is fine, and a line without a label is. Letters and digits
    // alone also keep path separators and extra dashes out of the file name.
    if (line.argCount() == 0) return std::nullopt;
    const std::string& label = line.arg(0);
    const bool plain = std::all_of(label.begin(), label.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    if (plain && !label.empty()) return std::nullopt;
    return "a picture's label is letters and digits, not \"" + label + "\"";
}

engine::StepOutcome screenshot(engine::ScriptRun& run, const engine::ScriptLine& line,
                               const std::optional<std::filesystem::path>& folder) {
    if (!folder) return engine::StepOutcome::Continue;
    // Let the scene's own picture be taken first, so that this one replaces it for good.
    const double written = engine::Screenshots::kSettleSeconds + kSettledFrames * engine::Time::kFixedDeltaTime;
    // A scene already older than this is pictured at once. The clock is read again after each
    // step, and a run that cannot advance stops here without a picture.
    while (run.engine().clocks().sceneTime < written)
        if (!run.advance(1)) return engine::StepOutcome::Stop;
    // Read after the wait, so that the name belongs to the scene that is drawn.
    const std::string& scene = run.engine().activeSceneName();
    std::filesystem::path file = pictureFile(*folder, scene);
    // "005-Rope.png" with the label full becomes "005-Rope-full.png". Without a label the name
    // stays and the settled picture is overwritten.
    if (line.argCount() == 1) file.replace_filename(file.stem().string() + "-" + line.arg(0) + ".png");
    if (!savePicture(run.engine(), file)) return run.fail("cannot picture " + scene + ": " + SDL_GetError());
    engine::Log::info("screenshot " + file.string());
    return engine::StepOutcome::Continue;
}

}  // namespace

void registerDemoVerbs(std::optional<std::filesystem::path> screenshotFolder) {
    // The verb keeps its own copy of the folder, so it does not depend on the caller's options
    // staying alive.
    engine::ScriptVerbs::global().add(
        {"screenshot", 0, 1, labelProblem,
         [folder = std::move(screenshotFolder)](engine::ScriptRun& run, const engine::ScriptLine& line) {
             return screenshot(run, line, folder);
         }});
}

}  // namespace app
