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
    // The answer depends on the whole second only, and some callers ask every frame: the last
    // second's answer is kept (per thread, as the time zone library is not ours to lock).
    thread_local std::time_t askedFor = 0;
    thread_local double answer = 0;
    thread_local bool known = false;
    if (known && t == askedFor) return answer;
    std::tm local{};
    double offset = localtime_r(&t, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
    askedFor = t;
    answer = offset;
    known = true;
    return offset;
}

}  // namespace pelorin
