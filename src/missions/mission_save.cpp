/*
 * Builds the store keys of mission progress and reads saved counts back. A damaged value becomes 0
 * in memory only, so callers get a count from 0 to 2147483647.
 */
#include "missions/mission_save.h"

#include <cstdint>
#include <limits>

#include "platform/log.h"
#include "platform/preferences.h"

namespace pelorin {

namespace {

std::string Key(const std::string& pattern, MissionList list, int index) {
    std::string key = pattern;
    // Both marks must be in the pattern, since replace throws when find has no match; Daily and 2
    // turn KeyStage into "MissionStage-Daily-2".
    key.replace(key.find("{0}"), 3, list == MissionList::Daily ? "Daily" : "Normal");
    key.replace(key.find("{1}"), 3, std::to_string(index));
    return key;
}

}  // namespace

std::string MissionSave::StageKey(MissionList list, int index) { return Key(KeyStage, list, index); }

std::string MissionSave::ProgressKey(MissionList list, int index) { return Key(KeyProgress, list, index); }

int MissionSave::ReadCount(const Preferences& store, const std::string& key) {
    if (!store.HasKey(key)) return 0;
    constexpr auto low = std::numeric_limits<std::int64_t>::min();
    constexpr auto high = std::numeric_limits<std::int64_t>::max();
    std::int64_t v = store.GetInt(key, low);
    const char* problem = nullptr;
    // A value that comes back as whichever fallback was passed is not an integer. A stored minimum
    // answers low both times and counts as negative.
    if (v == low && store.GetInt(key, high) == high)
        problem = "is not a whole number";
    else if (v < 0)
        problem = "is negative";
    else if (v > std::numeric_limits<std::int32_t>::max())
        problem = "is out of range";
    if (!problem) return static_cast<int>(v);
    Log::Warning("[MissionManager] the stored value of " + key + " " + problem + "; it reads as 0");
    return 0;
}

bool MissionSave::HasDay(const Preferences& store) { return store.HasKey(KeyDay); }

}  // namespace pelorin
