#pragma once
// Seconds since this process started, for start-up timings.
namespace pelorin {

class ProcessClock {
public:
    static double SecondsSinceStart();
};

}  // namespace pelorin
