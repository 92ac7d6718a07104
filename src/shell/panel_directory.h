#pragma once
// The panels a player can open, by name ("shop", "settings", ...). A panel's manager offers its
// panel while it lives; `--open NAME` and tests open one without pressing its button.
#include <functional>
#include <string>
#include <vector>

#include "core/entry/entry_point.h"

namespace pelorin {

class PanelDirectory {
public:
    // Offers `open` under `name` until the token goes; a later offer of the same name wins.
    [[nodiscard]] static EntryToken Offer(const std::string& name, std::function<void()> open);
    // Opens the named panel; false when nobody offers it now.
    static bool Open(const std::string& name);
    static bool IsOffered(const std::string& name);
    // The names offered now, sorted.
    static std::vector<std::string> Names();
};

}  // namespace pelorin
