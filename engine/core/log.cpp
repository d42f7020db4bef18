#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

void writeToConsole(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error)
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
    else
        std::fprintf(stdout, "%.*s\n", static_cast<int>(text.size()), text.data());
    // A line at a time, also into a file or a pipe: the lines are few, and whoever watches the
    // log (a person, a test waiting for a scene) sees each as it happens, in order with errors.
    std::fflush(stdout);
}

Log::Sink& currentSink() {
    static Log::Sink sink = writeToConsole;
    return sink;
}

}  // namespace

void Log::info(std::string_view text) { currentSink()(LogLevel::Info, text); }
void Log::error(std::string_view text) { currentSink()(LogLevel::Error, text); }

Log::Sink Log::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : Sink(writeToConsole);
    return previous;
}

LogCapture::LogCapture()
    : previous_(Log::setSink([this](LogLevel level, std::string_view text) {
          entries_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

std::string LogCapture::joined() const {
    std::string all;
    for (const auto& e : entries_) all += e.text + "\n";
    return all;
}

}  // namespace engine
