#include "backends/sdl/process_clock.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace pelorin {

namespace {

// The kernel's record of when the process began, in seconds since boot; < 0 when unknown.
double StartSinceBoot() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!std::getline(in, stat)) return -1;
    std::size_t close = stat.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return -1;
}

const auto loaded = std::chrono::steady_clock::now();

}  // namespace

double ProcessClock::SecondsSinceStart() {
    static const double start = StartSinceBoot();
    timespec now{};
    if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) return now.tv_sec + now.tv_nsec * 1e-9 - start;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - loaded).count();
}

}  // namespace pelorin
