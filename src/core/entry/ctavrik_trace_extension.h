#pragma once
// Entry point into event tracking for the game; records nothing until the tracker front object
// installs its hook.
#include <functional>
#include <string>

namespace pelorin {

class CtavrikTraceExtension {
public:
    struct Hooks {
        std::function<void(const std::string& key, int count, bool isUnique)> RecordEvent;
    };
    static Hooks hooks;

    // A unique event is sent at most once per installation.
    static void RecordEvent(const std::string& key, int count, bool isUnique);
};

}  // namespace pelorin
