// Damaged data never takes the game down. Mutated copies of the real scene and template files,
// of the scenario scripts and of a real save are loaded and played for a few frames; any crash,
// signal or sanitizer report fails the suite. Seeded, so a failure replays; bounded in time, so
// the sanitizer build stays within the suite's budget. The input being tried is written to the
// test's scratch folder first, so a crash leaves it behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_script_verbs.h"
#include "engine/core/log.h"
#include "engine/platform/push_messaging.h"
#include "engine/script/pointer_verbs.h"
#include "engine/script/scenario_script.h"
#include "engine/ui/ui_script_verbs.h"
#include "scene_play_fixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
// Each of the three tests gets this long. The clock is read only at the top of a loop, so the
// round in hand still finishes, and the number of inputs tried varies with the speed of the build.
constexpr auto kTimePerKind = std::chrono::seconds(4);
constexpr int kFramesPlayed = 3;

// Values that have broken loaders before: wrong types, the ends of every range, deep nesting.
engine::Json strangeValue(std::mt19937& rng) {
    // Starts as an empty array and is wrapped 200 times, giving 201 arrays one inside the other
    // for code that walks a document recursively.
    engine::Json deep = engine::Json::array();
    for (int i = 0; i < 200; ++i) deep = engine::Json::array({deep});
    // 2147483648.0 and -2147483649.0 lie one step outside a 32-bit int, and 1e-320 is too small
    // for a normal double. They are written as doubles so that a reader expecting an int has to
    // convert them.
    const engine::Json values[] = {
        "", "x", "#GGGGGGGG", "../../etc/passwd", 0, -1, 2147483647, 2147483648.0, -2147483649.0,
        1e300, -1e300, 0.5, 1e-320, true, false, nullptr, engine::Json::array(), engine::Json::object(),
        engine::Json::array({1, 2}), engine::Json::array({"a", "b", "c"}), deep,
        engine::Json::object({{"name", 5}, {"template", engine::Json::array()}}),
    };
    return values[std::uniform_int_distribution<size_t>(0, std::size(values) - 1)(rng)];
}

// Parents come before children, so the document itself is first and the list has at least one
// entry. The pointers reach into the tree itself and hold only until an edit replaces or erases
// something.
void collectNodes(engine::Json& node, std::vector<engine::Json*>& into) {
    into.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) collectNodes(child, into);
}

// One to four edits: a node replaced, removed, or copied over another.
engine::Json mutate(engine::Json document, std::mt19937& rng) {
    const int edits = std::uniform_int_distribution<int>(1, 4)(rng);
    for (int e = 0; e < edits; ++e) {
        // Gathered afresh for every edit, because the previous one may have freed or moved nodes
        // that the old list pointed to.
        std::vector<engine::Json*> nodes;
        collectNodes(document, nodes);
        engine::Json& target = *nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(rng)];
        switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
            // Two of the four draws land here, so about half of the edits are replacements.
            case 0:
            case 1: target = strangeValue(rng); break;
            case 2:
                // Only the first member or element goes. A plain value or an empty container is
                // left alone, so this edit may change nothing.
                if (target.is_object() && !target.empty()) target.erase(target.begin());
                else if (target.is_array() && !target.empty()) target.erase(target.begin());
                break;
            // The source may be the target itself, its ancestor or its descendant. Copying an
            // ancestor puts a copy of the whole branch inside itself, so the document can grow a
            // good deal over four edits.
            case 3: target = *nodes[std::uniform_int_distribution<size_t>(0, nodes.size() - 1)(rng)]; break;
        }
    }
    return document;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoadFuzzTest : public ScenePlayTest {
protected:
    void SetUp() override {
        std::vector<engine::LoadProblem> problems;
        library.load(WOOLROAD_ASSETS, problems);
        // The undamaged files must load without a problem, or trouble found later could not be put
        // down to the edits. The message is evaluated only on failure, so front() is not called on
        // an empty list.
        ASSERT_TRUE(problems.empty()) << problems.front().text();
        // The process id keeps test processes running side by side out of each other's folder.
        scratch_ = fs::path(::testing::TempDir()) / ("woolroad-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(scratch_);
    }
    void TearDown() override { fs::remove_all(scratch_); }

    // Leaves the input being tried where a person can find it if the process dies on it.
    void remember(const std::string& what, const std::string& input) {
        // The stream is a temporary, so the file is closed and written out at the end of this
        // statement, before the input is tried. Each call overwrites the input before it.
        std::ofstream(scratch_ / "current-input.txt") << what << "\n" << input;
    }
    // Builds the scene, plays a few frames and throws it away.
    void playScene(const std::string& name) {
        // A refused scene is an accepted outcome and is simply not played.
        if (engine.loadSceneNow(name)) engine.runFrames(kFramesPlayed);
    }
    std::vector<fs::path> filesIn(const fs::path& folder, const std::string& extension) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == extension) files.push_back(entry.path());
        // A directory is listed in no fixed order. Sorting ties each attempt number to the same
        // file, which a replay from the seed depends on.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path scratch_;
};

TEST_F(LoadFuzzTest, MutatedScenesAndTemplatesAreReportedNeverFatal) {
    std::vector<std::pair<fs::path, bool>> documents;  // file, is a template
    for (const fs::path& f : filesIn(fs::path(WOOLROAD_ASSETS) / "scenes", ".json"))
        if (f.filename() != "scenes.json") documents.push_back({f, false});
    for (const fs::path& f : filesIn(fs::path(WOOLROAD_ASSETS) / "templates", ".json")) documents.push_back({f, true});
    engine::LogCapture quiet;

    // All edits draw from this one generator, so attempt n depends on those before it: to replay
    // it, run from the start with the same files.
    std::mt19937 rng(20261224);
    const auto end = Clock::now() + kTimePerKind;
    int tried = 0;
    while (Clock::now() < end) {
        const auto& [file, isTemplate] = documents[static_cast<size_t>(tried) % documents.size()];
        // The last two arguments turn exceptions off and allow comments in the file.
        const engine::Json original = engine::Json::parse(readText(file), nullptr, false, true);
        const engine::Json mutated = mutate(original, rng);
        remember(file.string() + " #" + std::to_string(tried), mutated.dump(1));
        const std::string name = file.stem().string();
        if (isTemplate) {
            // The damaged template takes the real one's name, and the original goes back after the
            // frames below, so that damage does not pile up from one attempt to the next.
            library.addTemplate(name, mutated);
            engine.scene().beginBatch();
            engine::instantiate(name);
            engine.scene().endBatch();
            engine.runFrames(kFramesPlayed);
            library.addTemplate(name, original);
        } else {
            // A name of its own keeps the real scenes in the library as they were; each attempt
            // replaces the one before.
            library.addScene("Fuzzed", mutated);
            playScene("Fuzzed");
        }
        if (tried % 16 == 0) (void)library.check();
        ++tried;
    }
    // Fails if the loop never ran, since the test would otherwise pass without trying anything.
    EXPECT_GT(tried, 0);
}

TEST_F(LoadFuzzTest, MutatedScriptsAreRefusedWithAReasonNeverFatal) {
    engine::registerAudioScriptVerbs();
    engine::registerUiScriptVerbs();
    engine::registerPointerScriptVerbs();
    engine::registerPushScriptVerbs();
    std::vector<std::string> scripts;
    for (const fs::path& f : filesIn(fs::path(WOOLROAD_SCENARIOS), ".script"))
        scripts.push_back(readText(f));
    for (const fs::path& f : filesIn(fs::path(WOOLROAD_ASSETS) / "demo", ".script")) scripts.push_back(readText(f));
    ASSERT_FALSE(scripts.empty());
    // The empty word leaves only a gap in the line, 1e400 is too large for a double, and the lone
    // quote opens a string that may never close.
    const char* words[] = {"", "\"", "\"\"", "3e9", "5e7", "-1", "nan", "inf", "1e400", "0", "0x10", "1e-9",
                           "-2147483649", "expect", "active", "field", "PlayButton", "\"Main Camera\"", "#"};

    std::mt19937 rng(7);
    const auto end = Clock::now() + kTimePerKind;
    int tried = 0;
    while (Clock::now() < end) {
        std::istringstream in(scripts[static_cast<size_t>(tried) % scripts.size()]);
        std::string line, mutated;
        while (std::getline(in, line)) {
            // Splitting on blanks also cuts a quoted name such as "Main Camera" in two, so an edit
            // can hit half of it and leave a quote unmatched.
            std::istringstream tokens(line);
            std::vector<std::string> parts;
            for (std::string t; tokens >> t;) parts.push_back(t);
            if (!parts.empty() && rng() % 4 == 0) {
                const size_t at = rng() % parts.size();
                switch (rng() % 3) {
                    case 0: parts[at] = words[rng() % std::size(words)]; break;
                    case 1: parts.erase(parts.begin() + static_cast<long>(at)); break;
                    case 2: parts.insert(parts.begin() + static_cast<long>(at), words[rng() % std::size(words)]); break;
                }
            }
            for (const std::string& p : parts) mutated += p + " ";
            // Every line yields one line, even when its only word was erased, so line numbers
            // still match the source script.
            mutated += "\n";
        }
        remember("script #" + std::to_string(tried), mutated);
        // The text is only parsed, not run. An edited script may still be valid; one that is
        // refused must give a reason.
        const engine::ParsedScript parsed = engine::parseScriptText(mutated);
        if (parsed.error) {
            EXPECT_FALSE(parsed.error->empty());
        }
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

TEST_F(LoadFuzzTest, MutatedSavesStartTheGameOnSomethingPlayable) {
    // A save as a player's looks after a while: every station in use.
    const std::vector<std::pair<const char*, engine::PrefType>> keys = {
        {"SheepStatus", engine::PrefType::Int},     {"SheepMax", engine::PrefType::Int},
        {"SheepGenerated", engine::PrefType::Int},  {"SheepStayTimer", engine::PrefType::Float},
        {"YarnGenerated", engine::PrefType::Int},   {"YarnUpdateLevel", engine::PrefType::Int},
        {"RopeGenerated", engine::PrefType::Int},   {"CollectedRedColor", engine::PrefType::Int},
        {"ColoredRopeGenerated", engine::PrefType::Int}, {"ColoredRedRopeGenerated", engine::PrefType::Int},
        {"RedCloth", engine::PrefType::Int},        {"TotalCoin", engine::PrefType::Int},
        {"GameLevel", engine::PrefType::Int},       {"tutorialOrder", engine::PrefType::Int},
        {"inTutorial", engine::PrefType::Int},      {"ScrollPos", engine::PrefType::Float},
        {"Music", engine::PrefType::Int},           {"Sound", engine::PrefType::Int},
        {"taskListCount", engine::PrefType::Int},   {"taskList0", engine::PrefType::String},
    };
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    const int ints[] = {0, 1, 2, 3, 6, 7, -1, 99, 2147483647, -2147483647 - 1, 1000000000};
    const float floats[] = {0.0f, 12.5f, -50.0f, 1e30f, -1e30f, 3.4e38f, 119.99f};
    const char* strings[] = {"", "Red", "Magenta", "Red Red", "\x01\x7f"};
    const char* scenes[] = {"Map", "Cut", "Rope", "Sound", "Tailor", "Store", "Help", "Map"};

    std::mt19937 rng(99);
    const auto end = Clock::now() + kTimePerKind;
    int tried = 0;
    engine::LogCapture quiet;
    while (Clock::now() < end) {
        std::string described;
        for (const auto& [key, type] : keys) {
            // About a third of the keys change in a round. Nothing here clears the rest, so they
            // carry over from earlier rounds and from what the game itself stored.
            if (rng() % 3 != 0) continue;
            // Sometimes the wrong type for the key, as a hand-edited file may have.
            const auto as = rng() % 5 == 0 ? static_cast<engine::PrefType>(rng() % 3) : type;
            switch (as) {
                case engine::PrefType::Int: prefs().setInt(key, ints[rng() % std::size(ints)]); break;
                case engine::PrefType::Float: prefs().setFloat(key, floats[rng() % std::size(floats)]); break;
                case engine::PrefType::String: prefs().setString(key, strings[rng() % std::size(strings)]); break;
            }
            // Only the names of the changed keys are kept; their values come back by replaying
            // from the seed.
            described += std::string(key) + " ";
        }
        remember("save #" + std::to_string(tried), described);
        for (const char* scene : scenes) playScene(scene);
        engine.runFrames(60);
        // Destroyed if present, so that the next round does not begin with the object left by this
        // one.
        if (engine::GameObject* hub = engine.scene().find("GameFlowManager")) engine.scene().destroy(hub);
        engine.runFrame();
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace game::testing
