#include "core/records/mission_data.h"

namespace pelorin {

MissionData::MissionProperty MissionData::GetMissionProperty(int level) const {
    for (const auto& p : _MissionProperties)
        if (p.Level == level) return p;
    return MissionProperty{};
}

}  // namespace pelorin
