#include "platform/scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {
// Frame times are sums of many small steps; a wait that ends "at" a frame's time must not slip
// to the next frame over a rounding error (or over a duration given as a float).
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
}

bool Routine::Awaiter::await_suspend(Handle parent) {
    Scheduler& s = Engine::Current().GetScheduler();
    std::uint64_t parentId = parent.promise().id;
    childId = s.StartRaw(parent.promise().owner, child, parentId);
    child = {};
    // The child may have cancelled its caller (say, by stopping the owner's routines): stay
    // suspended so the scheduler ends the caller instead of letting it run on.
    if (!s.IsRunning({parentId})) return true;
    if (!s.IsRunning({childId})) return false;  // ended at once: carry on without a frame's wait
    parent.promise().wait = RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, childId};
    return true;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::NextFrame, 0,
                                   Engine::Current().GetScheduler().Frame(), {}, 0};
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::ScaledTime,
                                   Engine::Current().GetScheduler().ScaledTime() + seconds, 0, {}, 0};
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::RealTime,
                                   Engine::Current().GetScheduler().RealTime() + seconds, 0, {}, 0};
}

void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Until, 0, 0, std::move(predicate), 0};
}

bool WaitForRoutine::await_ready() const {
    return !Engine::Current().GetScheduler().IsRunning(routine);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Routine, 0, 0, {}, routine.id};
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    return {StartRaw(owner, routine.Release())};
}

std::uint64_t Scheduler::StartRaw(Component* owner, Routine::Handle handle, std::uint64_t caller) {
    if (!handle) return 0;
    std::uint64_t id = nextId_++;
    handle.promise().owner = owner;
    handle.promise().id = id;
    entries_.push_back(Entry{id, owner, handle, caller});
    Resume(entries_.size() - 1);
    return id;
}

const Scheduler::Entry* Scheduler::FindEntry(std::uint64_t id) const {
    // Ids grow with the vector order, so a binary search finds the entry.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    const Entry* e = FindEntry(handle.id);
    return e && !e->finished && !e->cancelled;
}

int Scheduler::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return !e.finished && !e.cancelled; }));
}

void Scheduler::Finish(Entry& e) {
    e.finished = true;
    needsCompact_ = true;
    if (!e.handle || e.running) return;  // a running routine is destroyed when it suspends
    Routine::Handle h = std::exchange(e.handle, {});
    ++stepping_;  // no compaction while the frame's locals go: callers hold indexes
    h.destroy();
    --stepping_;
}

void Scheduler::Cancel(RoutineHandle handle) {
    auto* e = const_cast<Entry*>(FindEntry(handle.id));
    if (!e || e->finished) return;
    e->cancelled = true;
    Finish(*e);
    CancelCallees(handle.id);
    if (!stepping_) Compact();
}

// Ending a routine runs the destructors of its locals, which may start routines: the loops
// below index the vector rather than hold references into it.
void Scheduler::CancelCallees(std::uint64_t caller) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].caller != caller || entries_[i].finished) continue;
        std::uint64_t id = entries_[i].id;
        entries_[i].cancelled = true;
        Finish(entries_[i]);
        CancelCallees(id);
    }
}

void Scheduler::CancelOwnedBy(const Component* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == owner && !entries_[i].finished) {
            entries_[i].cancelled = true;
            Finish(entries_[i]);
        }
    if (!stepping_) Compact();
}

bool Scheduler::Ready(const Entry& e) const {
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::NextFrame: return frame_ > w.frame;
        case RoutineWait::Kind::ScaledTime: return scaledTime_ + kTimeTolerance >= w.until;
        case RoutineWait::Kind::RealTime: return realTime_ + kTimeTolerance >= w.until;
        case RoutineWait::Kind::Until: return w.predicate && w.predicate();
        case RoutineWait::Kind::Routine: return !IsRunning({w.routine});
    }
    return true;
}

void Scheduler::Resume(std::size_t index) {
    Routine::Handle h = entries_[index].handle;
    std::uint64_t id = entries_[index].id;
    h.promise().wait = RoutineWait{};
    entries_[index].running = true;
    ++stepping_;
    h.resume();
    --stepping_;
    // The vector may have grown while the routine ran; find the entry again.
    auto* e = const_cast<Entry*>(FindEntry(id));
    e->running = false;
    if (h.done() || e->finished) {
        bool ended = !e->cancelled;
        std::uint64_t caller = e->caller;
        e->finished = true;
        h.destroy();
        e->handle = {};
        needsCompact_ = true;
        // A routine that co_awaits this one goes on at once, as after a call returns.
        if (ended && caller) {
            auto* c = FindEntry(caller);
            if (c && !c->finished && !c->running && c->handle &&
                c->handle.promise().wait.kind == RoutineWait::Kind::Routine &&
                c->handle.promise().wait.routine == id)
                Resume(static_cast<std::size_t>(c - entries_.data()));
        }
    }
    if (!stepping_) Compact();
}

void Scheduler::Step(double scaledTime, double realTime, std::int64_t frame) {
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    frame_ = frame;
    std::uint64_t lastId = entries_.empty() ? 0 : entries_.back().id;
    ++stepping_;
    for (std::size_t i = 0; i < entries_.size() && entries_[i].id <= lastId; ++i) {
        Entry& e = entries_[i];
        if (e.finished || e.running || !e.handle) continue;
        if (!Ready(e)) continue;
        Resume(i);
    }
    --stepping_;
    Compact();
}

void Scheduler::Compact() {
    if (!needsCompact_ || stepping_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.finished && !e.handle; }),
                   entries_.end());
    needsCompact_ = false;
}

}  // namespace pelorin
