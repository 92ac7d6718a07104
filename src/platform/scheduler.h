#pragma once
// Runs routines: resumes each one whose wait is over, once per frame, in start order.
#include <cstdint>
#include <vector>

#include "platform/routine.h"

namespace pelorin {

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    // `caller` is the routine that co_awaits this one, if any.
    std::uint64_t StartRaw(Component* owner, Routine::Handle handle, std::uint64_t caller = 0);
    void Cancel(RoutineHandle handle);
    void CancelOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    // The frame's clocks, set at the start of every frame so waits begun during it measure from now.
    void SetClock(double scaledTime, double realTime, std::int64_t frame) {
        scaledTime_ = scaledTime;
        realTime_ = realTime;
        frame_ = frame;
    }
    // One scheduler step; `scaledTime`, `realTime` and `frame` are the frame's clocks.
    void Step(double scaledTime, double realTime, std::int64_t frame);

    double ScaledTime() const { return scaledTime_; }
    double RealTime() const { return realTime_; }
    std::int64_t Frame() const { return frame_; }

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        std::uint64_t caller = 0;
        bool running = false;
        bool cancelled = false;
        bool finished = false;
    };
    bool Ready(const Entry& e) const;
    void Resume(std::size_t index);
    void Finish(Entry& e);
    void CancelCallees(std::uint64_t caller);
    void Compact();
    const Entry* FindEntry(std::uint64_t id) const;

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    double scaledTime_ = 0, realTime_ = 0;
    std::int64_t frame_ = 0;
    int stepping_ = 0;
    bool needsCompact_ = false;
};

}  // namespace pelorin
