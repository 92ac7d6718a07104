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
    std::string saveDir;
    std::string dataDir;
    std::string screenshot;
    std::string openPanel;  // a panel to open as soon as it is there
    std::optional<double> awaySeconds;  // moves the saved last-online time back by this much
    std::string executablePath;
};

}  // namespace pelorin::app
