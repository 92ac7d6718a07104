#pragma once
#include <functional>
#include <utility>

// The device's UTC clock, as seconds since 1970-01-01 UTC with a fraction.
namespace pelorin {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double UtcNowSeconds() const = 0;
    // How far the device's local time is ahead of UTC at that moment, in seconds (daylight
    // saving included); where the player's day begins.
    virtual double LocalOffsetSeconds(double utcSeconds) const { return 0; }
};

class SystemClock : public Clock {
public:
    double UtcNowSeconds() const override;
    double LocalOffsetSeconds(double utcSeconds) const override;
};

// A clock that only moves when a test moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(double start = 1767225600.0) : now_(start) {}  // 2026-01-01 00:00:00 UTC
    double UtcNowSeconds() const override { return now_; }
    double LocalOffsetSeconds(double) const override { return offset_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }
    void SetLocalOffset(double seconds) { offset_ = seconds; }

private:
    double now_;
    double offset_ = 0;
};

// A clock that starts at a given moment and then moves with a run's own time: a headless run of
// simulated hours sees hours pass, and the same run gives the same result however fast it ran.
class SteppedClock : public Clock {
public:
    SteppedClock(double start, std::function<double()> elapsed) : start_(start), elapsed_(std::move(elapsed)) {}
    double UtcNowSeconds() const override { return start_ + elapsed_(); }
    double LocalOffsetSeconds(double utcSeconds) const override { return system_.LocalOffsetSeconds(utcSeconds); }

private:
    double start_;
    std::function<double()> elapsed_;
    SystemClock system_;
};

}  // namespace pelorin
