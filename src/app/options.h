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
    std::string executablePath;
};

}  // namespace pelorin::app
