/*
 * Appends each event as one JSON line to a file that is opened on demand and closed by Stop.
 * RecordEvent reopens the file if needed, has JsonLine build the text with the clock's UTC time,
 * then writes and flushes it; its result tells whether both steps worked.
 */
#include "platform/sdk/file_event_tracker.h"

#include <cmath>
#include <ctime>

#include "platform/clock.h"
#include "platform/json_quote.h"
#include "platform/log.h"

namespace pelorin {

namespace {

std::string UtcText(double seconds) {
    // Floor, unlike a plain cast, rounds times before 1970 down as well: -0.5 becomes -1, which
    // prints as 1969-12-31T23:59:59Z.
    std::time_t t = static_cast<std::time_t>(std::floor(seconds));
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

}  // namespace

FileEventTracker::FileEventTracker(std::string path, const Clock& clock) : path_(std::move(path)), clock_(clock) {}

FileEventTracker::~FileEventTracker() { Stop(); }

std::string FileEventTracker::JsonLine(double utcSeconds, const std::string& key, int count,
                                       const Segmentation& segmentation) {
    std::string line = "{\"utc\":" + JsonQuoted(UtcText(utcSeconds)) + ",\"key\":" + JsonQuoted(key) +
                       ",\"count\":" + std::to_string(count) + ",\"segmentation\":{";
    bool first = true;
    for (const auto& [k, v] : segmentation) {
        if (!first) line += ',';
        first = false;
        line += JsonQuoted(k) + ":" + JsonQuoted(v);
    }
    return line + "}}";
}

bool FileEventTracker::Open() {
    if (file_) return true;
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_ && !warned_) {
        warned_ = true;  // once: a full disk must not flood the log
        Log::Warning("[Tracker] cannot write the events file " + path_);
    }
    return file_ != nullptr;
}

void FileEventTracker::Start() { Open(); }

void FileEventTracker::Stop() {
    if (!file_) return;
    std::fclose(file_);
    // Cleared so that a second Stop, such as the destructor's, does not close the file twice, and
    // so that Open knows to reopen it.
    file_ = nullptr;
}

bool FileEventTracker::RecordEvent(const std::string& key, int count, const Segmentation& segmentation) {
    // An event while the app is away (sent as it leaves) still reaches the file.
    if (!Open()) return false;
    std::string line = JsonLine(clock_.UtcNowSeconds(), key, count, segmentation) + "\n";
    bool ok = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
    // The flush stands before the && so that it runs even after a short write.
    ok = std::fflush(file_) == 0 && ok;
    return ok;
}

}  // namespace pelorin
