#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace pelorin {

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::LocalOffsetSeconds(double utcSeconds) const {
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace pelorin
