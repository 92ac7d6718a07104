#pragma once
// Threads that each play one band of a software frame while the caller plays the first. They
// are SDL threads, kept for the renderer's life: SDL keeps per-thread error text that only its
// own threads give back when they end.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

struct SDL_Thread;

namespace pelorin {

class BandWorkers {
public:
    explicit BandWorkers(int helpers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    // Runs job(0) here and job(1..helpers) on the helpers, and returns when all are done.
    void Run(const std::function<void(int band)>& job);

private:
    static int Main(void* self);
    void Loop(int band);

    std::vector<SDL_Thread*> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::uint64_t round_ = 0;
    int pending_ = 0, started_ = 0;
    bool stop_ = false;
};

}  // namespace pelorin
