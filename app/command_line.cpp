/*
 * Turns the arguments after the program's name into Options, or into an error text at the first
 * argument it cannot take. One pass runs left to right: an option that needs a value takes the
 * next argument by moving the loop index, checks it and stores it, so a repeated option keeps its
 * last value. Pairs of options that exclude each other are judged after the loop, so their order
 * does not matter. Nothing here prints or exits; the caller shows the error together with usage().
 */
#include "app/command_line.h"

#include <charconv>
#include <string>

#include "engine/script/scenario_script.h"

namespace app {
namespace {

// Accepts the text only when the whole of it is one number: "12" gives 12, while "", "12a" and "
// 12" give nothing. A value too large for T gives nothing as well, and so does a minus sign when T
// is unsigned.
template <class T>
std::optional<T> parseNumber(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "1366x768" splits at index 4 into 1366 and 768. A second x, as in "1366x768x2", stays in the
// height's text and makes parseNumber refuse it. Both sides must lie in 16 to 16384.
std::optional<engine::Vec2> parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto w = parseNumber<int>(text.substr(0, x)), h = parseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 16 || *h < 16 || *w > 16384 || *h > 16384) return std::nullopt;
    return engine::Vec2{static_cast<float>(*w), static_cast<float>(*h)};
}

}  // namespace

const char* usage() {
    return "usage: woolroad [--prefs FILE] [--headless] [--scene NAME] [--frames N | --seconds S]\n"
           "                [--script FILE | --demo] [--screenshots DIR] [--seed N] [--size WxH]\n"
           "       woolroad prefs list | get KEY | set KEY int|float|string VALUE  [--prefs FILE]\n"
           "       woolroad check-scenes\n"
           "       woolroad --version | --help\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // After a failure the options hold whatever was read before it, so a caller must look at the
    // error first.
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop does not read it again as an option. The name a
        // stays bound to the option itself, which lets the messages quote it. Null means the line
        // ended.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--version") {
            o.command = Command::Version;
        } else if (a == "--help" || a == "-h") {
            o.command = Command::Help;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--prefs" || a == "--scene" || a == "--script" || a == "--screenshots") {
            const std::string* v = value();
            if (!v || v->empty()) return fail(a + " needs a value");
            (a == "--prefs" ? o.prefsFile : a == "--scene" ? o.scene : a == "--script" ? o.script : o.screenshots) = *v;
        } else if (a == "--frames") {
            const std::string* v = value();
            auto n = v ? parseNumber<long>(*v) : std::nullopt;
            if (!n || *n < 0 || *n > engine::kLongestPlayFrames)
                return fail("--frames needs a whole number of frames, 0 to " + std::to_string(engine::kLongestPlayFrames));
            o.frames = *n;
        } else if (a == "--seconds") {
            const std::string* v = value();
            auto s = v ? parseNumber<double>(*v) : std::nullopt;
            // Written as a negated range so that "nan", which parses as a double, is refused too:
            // each comparison with it is false.
            if (!s || !(*s >= 0 && *s <= engine::kLongestPlaySeconds))
                return fail("--seconds needs a number of seconds, 0 to " +
                            std::to_string(static_cast<long>(engine::kLongestPlaySeconds)));
            o.seconds = *s;
        } else if (a == "--seed") {
            const std::string* v = value();
            auto s = v ? parseNumber<unsigned long long>(*v) : std::nullopt;
            if (!s) return fail("--seed needs a whole number");
            o.seed = *s;
        } else if (a == "--size") {
            const std::string* v = value();
            auto s = v ? parseSize(*v) : std::nullopt;
            if (!s) return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 1366x768");
            o.size = *s;
        } else if (a == "prefs" && o.command == Command::Play) {
            // Takes the following words as they come, so a VALUE such as -5 is not mistaken for an
            // option. Only --prefs ends the list, and words after its FILE are unknown arguments,
            // because the command is no longer Play.
            o.command = Command::Prefs;
            while (i + 1 < args.size() && args[i + 1] != "--prefs") o.prefsArgs.push_back(args[++i]);
        } else if (a == "check-scenes" && o.command == Command::Play) {
            o.command = Command::CheckScenes;
        } else {
            return fail("unknown argument \"" + a + "\"");
        }
    }
    // Tests whether the options were given, not their values: --frames 0 with --seconds 0 is still
    // a conflict.
    if (o.frames && o.seconds) return fail("give --frames or --seconds, not both");
    if (o.script && o.demo) return fail("give --script or --demo, not both");
    return result;
}

}  // namespace app
