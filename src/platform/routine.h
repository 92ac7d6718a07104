#pragma once
// Resumable routines on the main thread, written as C++20 coroutines:
//
//   Routine Blink(SpriteRenderer& s) {
//       for (;;) { s.SetEnabled(!s.Enabled()); co_await WaitForSeconds{0.5f}; }
//   }
//   component.StartRoutine(Blink(sprite));
//
// A routine resumes from the scheduler step of the frame loop, in the order routines were started.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pelorin {

class Component;

struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledTime, RealTime, Until, Routine } kind = Kind::None;
    double until = 0;                 // ScaledTime / RealTime: the moment to resume at
    std::int64_t frame = 0;           // NextFrame: the frame it was suspended in
    std::function<bool()> predicate;  // Until
    std::uint64_t routine = 0;        // Routine: wait until this one has ended
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Component* owner = nullptr;
        std::uint64_t id = 0;  // the scheduler's id for this routine
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

    // `co_await Other()` inside a routine starts Other under the same owner and waits for its end,
    // like a call: the caller goes on in the same step in which Other ends, and cancelling the
    // caller cancels Other too.
    struct Awaiter {
        Handle child;
        std::uint64_t childId = 0;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle handle_;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled game time.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits for a routine started earlier to end.
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace pelorin
