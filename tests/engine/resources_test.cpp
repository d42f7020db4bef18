#include "engine/io/resources.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/io/scene_library.h"
#include "engine/render/png_writer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every test leaves the root as it found it, so later suites still see the built assets.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = Resources::root(); }
    void TearDown() override { Resources::setRoot(previous_); }

private:
    fs::path previous_;
};

TEST_F(ResourcesTest, OnlyPathsInsideTheAssetFolderAreValid) {
    const struct {
        const char* path;
        bool valid;
    } cases[] = {
        {"a_tarla/cicek_3", true},
        {"fixture/sheep", true},
        {"DejaVuSans", true},
        {"ui/button round", true},
        {"..hidden/x..y", true},  // dots inside a name are only dots
        {"", false},
        {"/etc/passwd", false},
        {"//server/share", false},
        {"..", false},
        {"../outside", false},
        {"a/../../outside", false},
        {"a/..", false},
        {"./a", false},
        {"a//b", false},
        {"a/", false},
        {"a\\..\\..\\b", false},
        {"C:/windows", false},
    };
    Resources::setRoot("/game/assets");
    for (const auto& c : cases) {
        EXPECT_EQ(Resources::isValidPath(c.path), c.valid) << '"' << c.path << '"';
        EXPECT_EQ(Resources::locate(ResourceKind::Sprite, c.path).empty(), !c.valid) << '"' << c.path << '"';
    }
    EXPECT_FALSE(Resources::isValidPath(std::string_view("ui/a\0b", 6)));  // a NUL would cut the path short
}

TEST_F(ResourcesTest, EachKindHasItsFolderAndExtension) {
    Resources::setRoot("/game/assets");
    EXPECT_EQ(Resources::locate(ResourceKind::Sprite, "a_tarla/cicek_3"), fs::path("/game/assets/a_tarla/cicek_3.png"));
    EXPECT_EQ(Resources::locate(ResourceKind::Clip, "a_sounds/farm"), fs::path("/game/assets/a_sounds/farm.wav"));
    EXPECT_EQ(Resources::locate(ResourceKind::Font, "DejaVuSans"), fs::path("/game/assets/fonts/DejaVuSans.ttf"));
    EXPECT_EQ(Resources::scenesDir(), fs::path("/game/assets/scenes"));
    EXPECT_EQ(Resources::templatesDir(), fs::path("/game/assets/templates"));
}

// The files really are there, one folder up and at an absolute path: a scene naming them must
// still not find them.
TEST_F(ResourcesTest, EscapingPathsAreNotFoundEvenWhereTheFileExists) {
    const fs::path base = fs::temp_directory_path() / ("woolroad_resources_" + std::to_string(::getpid()));
    fs::create_directories(base / "assets" / "ui");
    for (const fs::path& file : {base / "outside.png", base / "assets" / "ui" / "inside.png"})
        std::ofstream(file) << "png";
    Resources::setRoot(base / "assets");

    EXPECT_TRUE(Resources::exists(ResourceKind::Sprite, "ui/inside"));
    EXPECT_FALSE(Resources::exists(ResourceKind::Sprite, "../outside"));
    EXPECT_FALSE(Resources::exists(ResourceKind::Sprite, "ui/../../outside"));
    EXPECT_FALSE(Resources::exists(ResourceKind::Sprite, (base / "outside").string()));
    EXPECT_FALSE(Resources::exists(ResourceKind::Sprite, "ui"));  // a folder is no sprite
    EXPECT_FALSE(Resources::exists(ResourceKind::Clip, "ui/inside"));
    fs::remove_all(base);
}

TEST_F(ResourcesTest, DefaultRootIsTheEnvironmentsElseBesideTheExecutable) {
    const char* had = std::getenv("WOOLROAD_ASSETS");
    const std::optional<std::string> saved = had ? std::optional<std::string>(had) : std::nullopt;

    ::setenv("WOOLROAD_ASSETS", "/from/environment", 1);
    Resources::setRoot({});
    EXPECT_EQ(Resources::root(), fs::path("/from/environment"));

    ::unsetenv("WOOLROAD_ASSETS");
    Resources::setRoot({});
    EXPECT_EQ(Resources::root(), fs::read_symlink("/proc/self/exe").parent_path() / "assets");

    if (saved) ::setenv("WOOLROAD_ASSETS", saved->c_str(), 1);
}

// --- the built assets -------------------------------------------------------------------------

class BuiltAssetsTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        Resources::setRoot(WOOLROAD_ASSETS);
    }
};

std::vector<unsigned char> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(BuiltAssetsTest, FirstArtSoundsAndFontsAreFound) {
    for (const char* sprite : {"fixture/sheep", "fixture/cloud", "fixture/tree", "fixture/grass_tile",
                               "ui/button_round", "ui/panel", "ui/white", "ui/circle", "ui/particle", "marks/red",
                               "marks/yellow", "marks/blue", "marks/green", "marks/orange", "marks/purple"})
        EXPECT_TRUE(Resources::exists(ResourceKind::Sprite, sprite)) << sprite;
    for (const char* clip : {"a_sounds/click", "a_sounds/farm", "a_sounds/music", "a_sounds/alert", "a_sounds/snip",
                             "a_sounds/puff", "a_sounds/coin", "a_sounds/success", "a_sounds/boil", "a_sounds/wheel"})
        EXPECT_TRUE(Resources::exists(ResourceKind::Clip, clip)) << clip;
    EXPECT_TRUE(Resources::exists(ResourceKind::Font, "DejaVuSans"));
    EXPECT_TRUE(Resources::exists(ResourceKind::Font, "DejaVuSans-Bold"));
    EXPECT_FALSE(Resources::exists(ResourceKind::Sprite, "fixture/unicorn"));
    EXPECT_TRUE(fs::is_directory(Resources::scenesDir()));
    EXPECT_TRUE(fs::is_directory(Resources::templatesDir()));
}

// Art is drawn at 100 px a world unit and the build must keep each SVG's own size, or every
// sprite in the game would come out the wrong size in the world.
TEST_F(BuiltAssetsTest, EveryPngHasTheSizeOfItsSvg) {
    const fs::path art = fs::path(WOOLROAD_FIXTURES).parent_path().parent_path() / "assets" / "art";
    const std::regex sizeAttributes(R"(<svg[^>]*\swidth="(\d+)(?:px)?"[^>]*\sheight="(\d+)(?:px)?")");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        const auto svgBytes = readFile(entry.path());
        const std::string svg(svgBytes.begin(), svgBytes.end());
        std::smatch size;
        ASSERT_TRUE(std::regex_search(svg, size, sizeAttributes))
            << entry.path() << " needs width and height in px on its <svg>";

        std::string resource = fs::relative(entry.path(), art).replace_extension().generic_string();
        const auto png = readFile(Resources::locate(ResourceKind::Sprite, resource));
        ASSERT_GE(png.size(), 24u) << resource << " was not built";
        const auto be32 = [&](std::size_t at) {
            return static_cast<unsigned>(png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]);
        };
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR") << resource;
        EXPECT_EQ(be32(16), std::stoul(size[1])) << resource << " width";
        EXPECT_EQ(be32(20), std::stoul(size[2])) << resource << " height";
        ++checked;
    }
    EXPECT_GE(checked, 15);
}

struct Wav {
    unsigned format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<short> samples;
};

Wav readWav(const fs::path& path) {
    const auto bytes = readFile(path);
    const auto le32 = [&](std::size_t at) {
        return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    const auto le16 = [&](std::size_t at) { return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8); };
    Wav wav;
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" || le32(4) != bytes.size() - 8)
        return wav;
    for (std::size_t at = 12; at + 8 <= bytes.size(); at += 8 + le32(at + 4)) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::size_t body = at + 8, size = le32(at + 4);
        if (body + size > bytes.size()) break;
        if (id == "fmt ") {
            wav.format = le16(body);
            wav.channels = le16(body + 2);
            wav.rate = le32(body + 4);
            wav.bits = le16(body + 14);
        } else if (id == "data") {
            for (std::size_t i = body; i + 1 < body + size; i += 2) wav.samples.push_back(static_cast<short>(le16(i)));
        }
    }
    return wav;
}

// The clips are what the mixer is given: 16-bit mono PCM at 44.1 kHz, about as long as the
// game expects, and loud enough to hear. A loop's last sample must run on into its first with
// no bigger step than the clip takes anywhere else, or the loop clicks at every repeat.
TEST_F(BuiltAssetsTest, ClipsAreSixteenBitMonoOfTheirLengthAndLoopsHaveNoSeam) {
    const struct {
        const char* clip;
        double minSeconds, maxSeconds;
        bool loop;
    } cases[] = {
        {"a_sounds/click", 0.01, 0.15, false}, {"a_sounds/alert", 0.2, 0.6, false},
        {"a_sounds/snip", 0.05, 0.3, false},   {"a_sounds/puff", 0.1, 0.5, false},
        {"a_sounds/coin", 0.1, 0.6, false},    {"a_sounds/success", 0.5, 2.5, false},
        {"a_sounds/farm", 7.9, 8.1, true},     {"a_sounds/music", 20.0, 30.0, true},
        {"a_sounds/boil", 2.9, 3.1, true},     {"a_sounds/wheel", 1.9, 2.1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        const Wav wav = readWav(Resources::locate(ResourceKind::Clip, c.clip));
        EXPECT_EQ(wav.format, 1u);
        EXPECT_EQ(wav.channels, 1u);
        EXPECT_EQ(wav.rate, 44100u);
        EXPECT_EQ(wav.bits, 16u);
        const double seconds = static_cast<double>(wav.samples.size()) / 44100.0;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        if (wav.samples.size() < 2) continue;

        int loudest = 0;
        double stepEnergy = 0.0;
        for (std::size_t i = 0; i < wav.samples.size(); ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(wav.samples[i])));
            if (i > 0) stepEnergy += std::pow(wav.samples[i] - wav.samples[i - 1], 2);
        }
        EXPECT_GT(loudest, 32767 / 3);
        if (c.loop) {
            // A clip that starts from silence (or stops dead) jumps by about its own level at
            // the seam, many times a typical step.
            const double typicalStep = std::sqrt(stepEnergy / static_cast<double>(wav.samples.size() - 1));
            const int seam = std::abs(wav.samples.front() - wav.samples.back());
            EXPECT_LE(seam, 3.0 * typicalStep);
        } else {
            // One-shots fade out instead of stopping mid-wave.
            EXPECT_LT(std::abs(static_cast<int>(wav.samples.back())), 32767 / 100);
        }
    }
}

// Decoded art lives as long as something shows it: a scene's load decodes its pictures together,
// and once no scene holds a picture the library lets it go (and decodes it again if asked).
TEST_F(BuiltAssetsTest, DecodedArtIsKeptWhileHeldAndLetGoAfter) {
    TextureLibrary::clear();
    TextureLibrary::preload({"fixture/sheep", "fixture/tree", "fixture/unicorn"});
    const size_t both = TextureLibrary::decodedBytes();
    EXPECT_GT(both, 0u);
    std::shared_ptr<const Texture> sheep = TextureLibrary::sprite("fixture/sheep");
    ASSERT_TRUE(sheep);
    EXPECT_EQ(TextureLibrary::decodedBytes(), both) << "the preloaded picture, not a second decode";
    TextureLibrary::forgetUnused();
    EXPECT_EQ(TextureLibrary::decodedBytes(), static_cast<size_t>(sheep->width()) * sheep->height() * 4)
        << "the tree, held by nothing, is let go; the held sheep stays";
    EXPECT_EQ(TextureLibrary::sprite("fixture/sheep"), sheep);
    EXPECT_FALSE(TextureLibrary::sprite("fixture/unicorn")) << "missing art is still reported as missing";
    sheep.reset();
    TextureLibrary::forgetUnused();
    EXPECT_EQ(TextureLibrary::decodedBytes(), 0u);
    EXPECT_TRUE(TextureLibrary::sprite("fixture/tree")) << "a let-go picture decodes again when asked for";
    TextureLibrary::clear();
}

// A preload in the background is invisible to callers: whatever they ask first, they find every
// picture in place, decoded once.
TEST_F(BuiltAssetsTest, ArtPreloadedInTheBackgroundIsWholeToItsFirstCaller) {
    const std::vector<std::string> art{"fixture/sheep", "fixture/tree"};
    TextureLibrary::clear();
    TextureLibrary::preload(art);
    const size_t whole = TextureLibrary::decodedBytes();
    TextureLibrary::clear();

    TextureLibrary::preloadInBackground(art);
    EXPECT_EQ(TextureLibrary::decodedBytes(), whole);
    TextureLibrary::preloadInBackground(art);
    const std::shared_ptr<const Texture> sheep = TextureLibrary::sprite("fixture/sheep");
    ASSERT_TRUE(sheep);
    TextureLibrary::preloadInBackground(art);
    EXPECT_EQ(TextureLibrary::sprite("fixture/sheep"), sheep) << "a second preload keeps what is loaded";
    EXPECT_EQ(TextureLibrary::decodedBytes(), whole);
    TextureLibrary::clear();
}

// A scene's art is every sprite it names, its templates' too, each once; other strings are not art.
TEST_F(BuiltAssetsTest, ASceneArtIsGatheredThroughItsTemplates) {
    SceneLibrary library;
    library.addTemplate("Flock", Json::parse(R"({"name": "Flock", "components": [
        {"type": "SpriteRenderer", "sprite": "fixture/sheep"}]})"));
    library.addScene("Field", Json::parse(R"({"objects": [
        {"name": "fixture/tree", "components": [{"type": "SpriteRenderer", "sprite": "fixture/tree"}]},
        {"template": "Flock"}, {"template": "Flock", "name": "Flock2"},
        {"name": "Label", "components": [{"type": "Text", "text": "fixture/unicorn"}]}]})"));
    EXPECT_EQ(library.artOf("Field"), (std::vector<std::string>{"fixture/tree", "fixture/sheep"}));
    EXPECT_TRUE(library.artOf("Meadow").empty());
}

// Art of every PNG kind decodes to RGBA, first row on top; what is not a PNG gives nothing.
TEST_F(ResourcesTest, PicturesOfEveryPngKindDecodeToRgba) {
    const fs::path dir = fs::temp_directory_path() / ("woolroad_png_" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Two pixels wide, two high: a top row and a bottom row that differ in every channel.
    const std::vector<Rgba8> expected{{10, 20, 30, 255}, {40, 50, 60, 128}, {70, 80, 90, 0}, {200, 210, 220, 255}};
    struct Kind {
        const char* name;
        png_uint_32 format;
        std::vector<png_byte> pixels;
        std::vector<Rgba8> decoded;
    };
    const std::vector<Kind> kinds{
        {"rgba", PNG_FORMAT_RGBA, {10, 20, 30, 255, 40, 50, 60, 128, 70, 80, 90, 0, 200, 210, 220, 255}, expected},
        {"rgb", PNG_FORMAT_RGB, {10, 20, 30, 40, 50, 60, 70, 80, 90, 200, 210, 220},
         {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}, {200, 210, 220, 255}}},
        {"grey", PNG_FORMAT_GRAY, {0, 100, 200, 255},
         {{0, 0, 0, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
        {"grey and alpha", PNG_FORMAT_GA, {0, 255, 100, 128, 200, 0, 255, 255},
         {{0, 0, 0, 255}, {100, 100, 100, 128}, {200, 200, 200, 0}, {255, 255, 255, 255}}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const fs::path file = dir / (std::string(kind.name) + ".png");
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = image.height = 2;
        image.format = kind.format;
        ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, kind.pixels.data(), 0, nullptr));
        const std::shared_ptr<Texture> texture = Texture::loadFile(file.c_str());
        ASSERT_TRUE(texture);
        ASSERT_EQ(texture->width(), 2);
        ASSERT_EQ(texture->height(), 2);
        EXPECT_EQ(std::vector<Rgba8>(texture->data(), texture->data() + 4), kind.decoded);
    }
    // The game's own writer, from rows with room to spare at their ends (a surface's pitch).
    std::vector<Rgba8> padded{expected[0], expected[1], {}, expected[2], expected[3], {}};
    std::string error;
    ASSERT_TRUE(writePng(dir / "written.png", padded.data(), 2, 2, 3 * sizeof(Rgba8), error)) << error;
    const std::shared_ptr<Texture> written = Texture::loadFile((dir / "written.png").c_str());
    ASSERT_TRUE(written);
    EXPECT_EQ(std::vector<Rgba8>(written->data(), written->data() + 4), expected);
    EXPECT_FALSE(writePng(dir / "no such folder" / "x.png", padded.data(), 2, 2, 3 * sizeof(Rgba8), error));
    EXPECT_FALSE(error.empty());

    std::ofstream(dir / "fake.png") << "not a picture";
    EXPECT_FALSE(Texture::loadFile((dir / "fake.png").c_str()));
    EXPECT_FALSE(Texture::loadFile((dir / "missing.png").c_str()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
