#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pelorin::app {

struct Options {
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::uint64_t seed = 1;
    bool bot = false;
    bool botKeepsPlanes = false;
    std::string saveDir;
    std::string dataDir;
    std::string screenshot;
    std::string openPanel;  // a panel to open as soon as it is there
    std::string language;   // the language of this run only; the save keeps its own
    int safeAreaTop = 0;    // pixels of a phone's unsafe top edge to leave free
    std::string ads = "fill";  // the house ads' answers: fill, no-fill or fail
    bool challenge = false;  // start straight in the challenge's tunnel
    bool devKeys = false;    // Delete wipes the save, Insert adds hangar coins
    std::optional<double> awaySeconds;  // moves the saved last-online time back by this much
    std::string executablePath;
};

}  // namespace pelorin::app
