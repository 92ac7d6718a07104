#pragma once
// Entry point into event tracking for the game; records nothing until the tracker front object
// installs its hooks.
#include <functional>
#include <map>
#include <string>

#include "core/entry/entry_point.h"

namespace pelorin {

class CtavrikTraceExtension {
public:
    using Dictionary = std::map<std::string, std::string>;

    struct Hooks {
        static constexpr const char* Name = "CtavrikTrace";
        std::function<void(const std::string& key, int count, bool isUnique)> RecordEvent{};
        std::function<void(const std::string& key, bool isUnique)> RecordEventOnce{};  // the count-less form
        std::function<void(const std::string& key, const Dictionary& dic, int count, bool isUnique)> RecordEventWith{};
    };
    using Entry = EntryPoint<Hooks>;

    // A unique event is sent at most once per installation.
    static void RecordEvent(const std::string& key, int count, bool isUnique);
    static void RecordEvent(const std::string& key, bool isUnique);
    static void RecordEvent(const std::string& key, const Dictionary& dic, int count, bool isUnique);
};

}  // namespace pelorin
