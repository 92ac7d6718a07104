#pragma once
// An in-memory store that keeps what it held after each commit: the states a process killed at
// any moment could have left behind.
#include <vector>

#include "platform/preferences.h"

namespace pelorin::testing {

class CommitLog : public MemoryPreferences {
public:
    std::vector<Values> commits;

    // The integer a commit held under `key`, or `missing`.
    static std::int64_t IntIn(const Values& state, const std::string& key, std::int64_t missing = -1) {
        auto it = state.find(key);
        if (it == state.end()) return missing;
        const auto* v = std::get_if<std::int64_t>(&it->second);
        return v ? *v : missing;
    }
    static std::string TextIn(const Values& state, const std::string& key, const std::string& missing = "<none>") {
        auto it = state.find(key);
        if (it == state.end()) return missing;
        const auto* v = std::get_if<std::string>(&it->second);
        return v ? *v : missing;
    }

protected:
    void Committed() override { commits.push_back(AllValues()); }
};

}  // namespace pelorin::testing
