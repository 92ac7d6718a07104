/*
 * Keeps one map, shared by the whole program, from panel names to the functions that open them.
 * Offer adds an entry and returns the token that removes it, Open looks the name up and runs the
 * function, and the map's key order makes Names sorted.
 */
#include "shell/panel_directory.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/static_reset.h"

namespace pelorin {

namespace {

struct Entry {
    std::shared_ptr<int> id;  // tells two offers of one name apart
    std::function<void()> open;
};

std::map<std::string, Entry>& Offers() {
    static std::map<std::string, Entry> offers;
    // A static initializer runs once, so the clearing function is registered only on the first use
    // of the map.
    static const bool reset = (StaticReset::Register([] { offers.clear(); }), true);
    (void)reset;
    return offers;
}

}  // namespace

EntryToken PanelDirectory::Offer(const std::string& name, std::function<void()> open) {
    auto id = std::make_shared<int>(0);
    Offers()[name] = {id, std::move(open)};
    std::weak_ptr<int> mine = id;
    return EntryToken([name, mine] {
        auto& offers = Offers();
        auto it = offers.find(name);
        // Removes the entry only if it is still this offer's own. If a second panel offers "shop"
        // after the first, the first id dies with the replaced entry, and the first token then
        // leaves the newer offer alone.
        if (it != offers.end() && !mine.expired() && it->second.id == mine.lock()) offers.erase(it);
    });
}

bool PanelDirectory::Open(const std::string& name) {
    auto it = Offers().find(name);
    if (it == Offers().end() || !it->second.open) return false;
    auto open = it->second.open;  // the panel may withdraw its offer while opening
    open();
    return true;
}

bool PanelDirectory::IsOffered(const std::string& name) { return Offers().count(name) > 0; }

std::vector<std::string> PanelDirectory::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Offers()) names.push_back(name);
    return names;
}

}  // namespace pelorin
