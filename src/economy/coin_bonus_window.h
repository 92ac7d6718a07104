#pragma once
// The timed coin bonus as saved: a start moment and a length in seconds, at most 120 from the
// start. A reward that comes after the window ended opens a fresh one; a start later than now
// (the clock was set back) counts as over.
#include <string>

namespace pelorin {

class CoinBonusWindow {
public:
    // Seconds left of a window, 0 when it is over or starts in the future.
    static int Remaining(const std::string& start, int total);
    // Adds `time` seconds of coin bonus (the wheel and the bonus reward call this), saves the
    // window and sets the shared earning fraction.
    static void Grant(int time);
    // The extra fraction earning adds for a bonus that multiplies by `multiplier` (x5 adds 4).
    static float ExtraOf(float multiplier) { return multiplier > 1 ? multiplier - 1 : 0; }
};

}  // namespace pelorin
