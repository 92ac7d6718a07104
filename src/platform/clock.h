#pragma once
// The device's UTC clock, as seconds since 1970-01-01 UTC with a fraction.
namespace pelorin {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double UtcNowSeconds() const = 0;
};

class SystemClock : public Clock {
public:
    double UtcNowSeconds() const override;
};

// A clock that only moves when a test moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(double start = 1767225600.0) : now_(start) {}  // 2026-01-01 00:00:00 UTC
    double UtcNowSeconds() const override { return now_; }
    void Set(double seconds) { now_ = seconds; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace pelorin
