#pragma once
// Process-wide state (game singletons' instances, text caches) registers a reset here so a test
// can start from a clean process state.
#include <functional>
#include <vector>

namespace pelorin {

class StaticReset {
public:
    static void Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    static void RunAll() {
        for (auto& r : Resets()) r();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

}  // namespace pelorin
