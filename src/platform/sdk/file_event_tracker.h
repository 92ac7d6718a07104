#pragma once
// The desktop's tracker: one JSON line per event appended to a file,
//   {"utc":"2026-01-01T00:00:00Z","key":"PlayerLv2","count":1,"segmentation":{}}
// flushed after every line so a crash loses nothing; the file is closed while the app is away.
#include <cstdio>
#include <string>

#include "platform/sdk/event_tracker.h"

namespace pelorin {

class Clock;

class FileEventTracker : public EventTracker {
public:
    // `clock` gives each line its moment; it must outlive the tracker.
    FileEventTracker(std::string path, const Clock& clock);
    ~FileEventTracker() override;
    FileEventTracker(const FileEventTracker&) = delete;
    FileEventTracker& operator=(const FileEventTracker&) = delete;

    void Start() override;
    void Stop() override;
    bool RecordEvent(const std::string& key, int count, const Segmentation& segmentation) override;

    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

    static std::string JsonLine(double utcSeconds, const std::string& key, int count, const Segmentation& segmentation);

private:
    bool Open();

    std::string path_;
    const Clock& clock_;
    std::FILE* file_ = nullptr;
    bool warned_ = false;
};

}  // namespace pelorin
