/*
 * Runs one job on several threads at once, each called with its own band number. The caller raises
 * a round counter and wakes the helpers, plays band 0 itself, then sleeps until the helpers have
 * counted pending_ down to zero. A second counter, the nudge, wakes helpers early so that they
 * watch posted_ for the round instead of sleeping. Rounds, nudges, job and counts change under
 * mutex_, and there is one job_ and one pending_, so Runs must not overlap.
 */
#include "backends/sdl/band_workers.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/log.h"

namespace pelorin {

namespace {
constexpr std::chrono::microseconds kStayAwake{1000};  // longer than painting a busy frame
}  // namespace

SDL_Thread* BandWorkers::StartSdlThread(int (*main)(void*), const char* name, void* data) {
    return SDL_CreateThread(main, name, data);
}

BandWorkers::BandWorkers(int helpers, const Starter& start) {
    for (int i = 0; i < helpers; ++i) {
        if (SDL_Thread* t = start(&BandWorkers::Main, "band", this))
            threads_.push_back(t);
        else
            Log::Warning(std::string("Renderer: cannot start a band thread: ") + SDL_GetError());
    }
    if (Bands() < helpers + 1)
        Log::Warning("Renderer: bands in use: " + std::to_string(Bands()) + " of " + std::to_string(helpers + 1));
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return started_ == static_cast<int>(threads_.size()); });  // each has taken its band
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

int BandWorkers::Main(void* self) {
    auto* w = static_cast<BandWorkers*>(self);
    int band;
    {
        std::lock_guard lock(w->mutex_);
        // Bands are numbered in the order threads get here, so they run from 1 to threads_.size()
        // with no gap even when some thread failed to start.
        band = ++w->started_;
    }
    w->done_.notify_all();
    w->Loop(band);
    return 0;
}

void BandWorkers::Loop(int band) {
    std::uint64_t seen = 0, nudged = 0;
    for (;;) {
        const std::function<void(int)>* job = nullptr;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || round_ != seen || nudge_ != nudged; });
            if (stop_) return;
            if (round_ != seen) {
                seen = round_;
                job = job_;
            }
            // Taken even when a round was found, so a nudge sent just before that round does not
            // make the helper spin after its job.
            nudged = nudge_;
        }
        if (!job) {
            // A frame is coming: wait for it awake, a little while at most.
            const auto until = std::chrono::steady_clock::now() + kStayAwake;
            while (posted_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            continue;
        }
        (*job)(band);
        {
            std::lock_guard lock(mutex_);
            --pending_;
        }
        done_.notify_all();
    }
}

void BandWorkers::WakeSoon() {
    if (threads_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        ++nudge_;
    }
    wake_.notify_all();
}

void BandWorkers::Run(const std::function<void(int band)>& job) {
    {
        std::lock_guard lock(mutex_);
        // Only the address is kept: the function stays alive because this call waits for pending_
        // to reach 0 before it returns.
        job_ = &job;
        pending_ = static_cast<int>(threads_.size());
        ++round_;
        posted_.store(round_, std::memory_order_release);
    }
    wake_.notify_all();
    job(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
}

}  // namespace pelorin
