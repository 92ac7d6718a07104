#include "platform/clock.h"

#include <chrono>

namespace pelorin {

double SystemClock::UtcNowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace pelorin
