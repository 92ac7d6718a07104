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
    bool challenge = false;  // start straight in the challenge's tunnel
    std::string executablePath;
};

}  // namespace pelorin::app
