/*
 * Lists, reads or changes single values of the save file from the shell. The verb decides first
 * how the store is opened, then the number of words decides whether the command is complete.
 * Results go to stdout and complaints to stderr; the exit code is 0 for success, 1 when the save
 * is missing or cannot be opened or written, and 2 for a command that was typed wrongly.
 */
#include "app/prefs_command.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/preferences_store.h"

namespace app {
namespace {

int usageError(const char* why) {
    std::fprintf(stderr, "woolroad prefs: %s\nusage: woolroad prefs list | get KEY [int|float|string] | set KEY int|float|string VALUE\n", why);
    return 2;
}

// Key and type must both match, so a key stored as a string counts as absent when it is asked for
// as an int, and "0" comes back.
std::string valueText(const engine::PreferencesStore& store, const std::string& key, engine::PrefType type) {
    for (const auto& entry : store.list())
        if (entry.key == key && entry.type == type) return entry.value;
    return type == engine::PrefType::String ? "" : "0";  // absent: the zero of its type
}

// The text is parsed in full before the store is touched, so a bad VALUE changes nothing.
int set(engine::PreferencesStore& store, const std::string& key, engine::PrefType type, const std::string& text) {
    switch (type) {
        case engine::PrefType::Int: {
            int v = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (error != std::errc{} || end != text.data() + text.size()) return usageError("VALUE must be a whole number");
            store.setInt(key, v);
            break;
        }
        case engine::PrefType::Float: {
            char* end = nullptr;
            const float v = std::strtof(text.c_str(), &end);
            // For an empty text strtof stops at once on the final zero byte, which would look like
            // success, hence the separate test. "1.5x" stops at the x and is refused.
            if (text.empty() || *end != '\0') return usageError("VALUE must be a number");
            store.setFloat(key, v);
            break;
        }
        case engine::PrefType::String:
            store.setString(key, text);
            break;
    }
    // The new value counts as saved only once the commit succeeds.
    if (!store.commit()) return 1;
    return 0;
}

}  // namespace

int runPrefsCommand(const std::filesystem::path& file, const std::vector<std::string>& args) {
    if (args.empty()) return usageError("say list, get or set");
    const std::string& verb = args[0];
    // Reading works beside a running game; writing needs the save to itself.
    const auto access = verb == "set" ? engine::StoreAccess::Owner : engine::StoreAccess::Reader;
    // A reader never makes a save; a missing one is said plainly.
    std::error_code error;
    if (access == engine::StoreAccess::Reader && !std::filesystem::exists(file, error)) {
        std::fprintf(stderr, "woolroad prefs: there is no save file at %s\n", file.c_str());
        return 1;
    }
    auto store = engine::PreferencesStore::open(file, access);
    if (!store) return 1;
    if (verb == "list" && args.size() == 1) {
        for (const auto& e : store->list())
            std::printf("%s\t%s\t%s\n", e.key.c_str(), std::string(engine::prefTypeName(e.type)).c_str(), e.value.c_str());
        return 0;
    }
    if (verb == "get" && (args.size() == 2 || args.size() == 3)) {
        // Without a TYPE the stored one is used. A key that is not there has none, falls back to
        // int and prints 0.
        auto type = args.size() == 3 ? engine::parsePrefType(args[2]) : store->typeOf(args[1]);
        if (args.size() == 3 && !type) return usageError("TYPE must be int, float or string");
        std::printf("%s\n", valueText(*store, args[1], type.value_or(engine::PrefType::Int)).c_str());
        return 0;
    }
    if (verb == "set" && args.size() == 4) {
        auto type = engine::parsePrefType(args[2]);
        if (!type) return usageError("TYPE must be int, float or string");
        return set(*store, args[1], *type, args[3]);
    }
    return usageError("unknown or incomplete command");
}

}  // namespace app
