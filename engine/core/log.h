#pragma once
// The engine's diagnostic log: information lines to stdout, errors to stderr.
// Tests swap in a capture to assert on what was said.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view text);
    static void error(std::string_view text);

    // Replaces the output and returns the one it replaced (an empty sink restores the console).
    static Sink setSink(Sink sink);
};

// Collects every line said while it lives; restores the previous sink when it goes.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view fragment) const;
    int count(LogLevel level) const;
    std::string joined() const;

private:
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};

}  // namespace engine
