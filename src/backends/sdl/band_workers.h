#pragma once
// Threads that each play one band of a software frame while the caller plays the first. They
// are SDL threads, kept for the renderer's life: SDL keeps per-thread error text that only its
// own threads give back when they end. A thread that cannot start is logged and its band is
// left out: the frame is cut into as many bands as there are threads to draw them.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct SDL_Thread;

namespace pelorin {

class BandWorkers {
public:
    // Starts one thread as SDL_CreateThread does (null and an SDL error when it cannot).
    using Starter = std::function<SDL_Thread*(int (*main)(void*), const char* name, void* data)>;
    static SDL_Thread* StartSdlThread(int (*main)(void*), const char* name, void* data);

    explicit BandWorkers(int helpers, const Starter& start = &StartSdlThread);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // The bands a frame can be cut into: this thread's and one per helper that started.
    int Bands() const { return static_cast<int>(threads_.size()) + 1; }
    // Runs job(0) here and job(1..Bands()-1) on the helpers, and returns when all are done.
    void Run(const std::function<void(int band)>& job);
    // Says a Run is coming soon: the helpers wake now and stay awake a little while for it, so
    // that their waking (which can take longer than drawing a band) overlaps the caller's work.
    void WakeSoon();

private:
    static int Main(void* self);
    void Loop(int band);

    std::vector<SDL_Thread*> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0, nudge_ = 0;
    std::atomic<std::uint64_t> posted_{0};  // round_, read by helpers staying awake
    int pending_ = 0, started_ = 0;
    bool stop_ = false;
};

}  // namespace pelorin
