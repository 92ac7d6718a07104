/*
 * Looks values up without inserting anything, so reading an unknown key leaves the store as it
 * was.
 */
#include "platform/preferences.h"

namespace pelorin {

std::int64_t MemoryPreferences::GetInt(const std::string& key, std::int64_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the variant holds text, which leads to the default instead of an
    // exception.
    if (auto* v = std::get_if<std::int64_t>(&it->second)) return *v;
    return defaultValue;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

}  // namespace pelorin
