#pragma once
// Where mission progress is kept in the preferences store, and the reading of it. Every value is
// written the moment it changes.
//
//   "MissionDay"                 the player's local day (days since 1970-01-01, local time) whose
//                                daily missions are under way
//   "MissionStage-Daily-{0}"     stage reached by daily mission {0} (its index in the daily list);
//                                past the last stage once every stage has been claimed
//   "MissionProgress-Daily-{0}"  progress of that mission's current stage
//   "MissionStage-Normal-{0}", "MissionProgress-Normal-{0}"   the same for the normal list
//
// A stored value that cannot be one of these (not a whole number, negative, beyond 32 bits) reads
// as 0, with a log line naming the key; the store keeps it until the value is next written.
#include <string>

namespace pelorin {

class Preferences;

enum class MissionList { Daily, Normal };

class MissionSave {
public:
    static inline const std::string KeyDay = "MissionDay";
    static inline const std::string KeyStage = "MissionStage-{0}-{1}";
    static inline const std::string KeyProgress = "MissionProgress-{0}-{1}";

    static std::string StageKey(MissionList list, int index);
    static std::string ProgressKey(MissionList list, int index);

    // 0 when the key is absent or damaged (with a log line).
    static int ReadCount(const Preferences& store, const std::string& key);
    // Whether a day has been stored at all; and the stored day (0 when damaged).
    static bool HasDay(const Preferences& store);
};

}  // namespace pelorin
