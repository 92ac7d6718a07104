/*
 * Sends each line to the live captures and, if its level passes, to stderr. One mutex guards both
 * the list of captures and the lines inside them, because writers may be on other threads.
 * Captures add themselves on construction and leave on destruction.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace pelorin {

namespace {
LogLevel minimumLevel = LogLevel::Info;
bool stderrEnabled = true;
// Background workers (the store's checkpoints) write lines too.
std::mutex& Lock() {
    // Being function-local, the mutex is built on first use, so logging also works during static
    // initialization.
    static std::mutex lock;
    return lock;
}
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    std::lock_guard guard(Lock());
    // Captures are served before the level check, so they also get lines that stderr drops.
    for (LogCapture* c : Captures()) c->lines_.push_back({level, line});
    // The text and its newline are written under the same lock, so lines from two threads do not
    // mix.
    if (stderrEnabled && level >= minimumLevel) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    }
}

std::string Log::Quote(std::string_view text, std::size_t most) {
    std::string out = "\"";
    // The limit counts input bytes, before escaping. A text of 250 bytes with a limit of 200 ends
    // in " (and 50 bytes more)".
    std::size_t shown = std::min(text.size(), most);
    for (std::size_t i = 0; i < shown; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    if (shown < text.size()) out += " (and " + std::to_string(text.size() - shown) + " bytes more)";
    return out;
}

void Log::SetMinimumLevel(LogLevel level) { minimumLevel = level; }
void Log::SetStderrEnabled(bool enabled) { stderrEnabled = enabled; }

LogCapture::LogCapture() {
    std::lock_guard guard(Lock());
    Captures().push_back(this);
}
LogCapture::~LogCapture() {
    // Waits for a Write in progress, so no writer can reach this capture once it is destroyed.
    std::lock_guard guard(Lock());
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

// Takes no lock here because Count does, and std::mutex must not be locked twice by one thread.
bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

bool LogCapture::ContainsSubstring(const std::string& part) const {
    std::lock_guard guard(Lock());
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(part) != std::string::npos; });
}

int LogCapture::Count(const std::string& text) const {
    std::lock_guard guard(Lock());
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace pelorin
