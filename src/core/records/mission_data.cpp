/*
 * Finds a mission's stage by its Level field, either as a copy or by reference.
 */
#include "core/records/mission_data.h"

namespace pelorin {

MissionData::MissionProperty MissionData::GetMissionProperty(int level) const { return MissionPropertyAt(level); }

const MissionData::MissionProperty& MissionData::MissionPropertyAt(int level) const {
    // Static, since the reference returned for a missing stage must outlive the call.
    static const MissionProperty none{};
    for (const auto& p : _MissionProperties)
        if (p.Level == level) return p;
    return none;
}

}  // namespace pelorin
