#pragma once
// The engine's log. Lines are written verbatim (the game's diagnostics are part of its
// behaviour); tests can capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, const std::string& line);
    static void Debug(const std::string& line) { Write(LogLevel::Debug, line); }
    static void Info(const std::string& line) { Write(LogLevel::Info, line); }
    static void Warning(const std::string& line) { Write(LogLevel::Warning, line); }
    static void Error(const std::string& line) { Write(LogLevel::Error, line); }

    // Lines below this level are dropped from stderr (captures still see them).
    // Text from outside (the store, a file) as it may appear in a line: in double quotes, control
    // characters, quotes and backslashes escaped, cut to `most` bytes with a note of what was left.
    static std::string Quote(std::string_view text, std::size_t most = 200);

    static void SetMinimumLevel(LogLevel level);
    static void SetStderrEnabled(bool enabled);
};

// Collects every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const;  // a line equal to text
    bool ContainsSubstring(const std::string& part) const;
    int Count(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<Line> lines_;
};

}  // namespace pelorin
