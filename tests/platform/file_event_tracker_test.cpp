// The desktop's events file: one JSON line per event, readable as soon as it was recorded, closed
// while the app is away and taken up again by the next event.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sdk/file_event_tracker.h"
#include "testkit/temp_dir.h"

namespace pelorin::testing {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FileEventTracker, WritesOneFlushedJsonLinePerEvent) {
    TempDir dir;
    FakeClock clock(1767225600.5);  // 2026-01-01 00:00:00.5 UTC
    FileEventTracker tracker((dir / "events.jsonl").string(), clock);
    tracker.Start();
    EXPECT_TRUE(tracker.RecordEvent("PlayerLv2", 1, {}));
    clock.Advance(61);
    EXPECT_TRUE(tracker.RecordEvent("Odd \"key\"\\", 3, {{"b", "2"}, {"a", "x=y;\n"}}));
    // Read while the file is still open: every line is already there.
    EXPECT_EQ(ReadLines(dir / "events.jsonl"),
              (std::vector<std::string>{
                  R"({"utc":"2026-01-01T00:00:00Z","key":"PlayerLv2","count":1,"segmentation":{}})",
                  R"({"utc":"2026-01-01T00:01:01Z","key":"Odd \"key\"\\","count":3,"segmentation":{"a":"x=y;\u000a","b":"2"}})",
              }));
}

TEST(FileEventTracker, IsClosedWhileAwayAndAppendsAfterwards) {
    TempDir dir;
    FakeClock clock;
    std::string path = (dir / "events.jsonl").string();
    {
        FileEventTracker tracker(path, clock);
        tracker.Start();
        tracker.RecordEvent("one", 1, {});
        tracker.Stop();
        EXPECT_FALSE(tracker.IsOpen());
        tracker.RecordEvent("two", 1, {});  // sent as the app leaves: still written
    }
    FileEventTracker again(path, clock);  // a later run appends
    again.RecordEvent("three", 1, {});
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("\"key\":\"three\""), std::string::npos);
}

TEST(FileEventTracker, AnUnwritableFileRefusesEventsAndSaysSoOnce) {
    TempDir dir;
    FakeClock clock;
    LogCapture logs;
    Log::SetStderrEnabled(false);
    FileEventTracker tracker((dir / "missing" / "events.jsonl").string(), clock);
    EXPECT_FALSE(tracker.RecordEvent("a", 1, {}));
    EXPECT_FALSE(tracker.RecordEvent("b", 1, {}));
    EXPECT_EQ(logs.Lines().size(), 1u);
    Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace pelorin::testing
