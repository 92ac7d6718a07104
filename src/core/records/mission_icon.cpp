/*
 * Reads the icon of each mission kind and finds a sprite name by kind.
 */
#include "core/records/mission_icon.h"

#include "core/records/mission_table.h"

namespace pelorin {

const std::string& MissionIcon::GetIcon(MissionEnums::MissionId missionId) const {
    static const std::string none;
    for (const auto& p : _MissionIconProperties)
        if (p.MissionId == missionId) return p.Icon;
    return none;
}

MissionIcon MissionIcon::FromAsset(const AssetNode& root) {
    MissionIcon table;
    // Kinds are read with the mission table's own name list, so both data files spell them the
    // same way.
    for (const AssetNode& e : root.Array("_MissionIconProperties"))
        table._MissionIconProperties.push_back(
            {e.Enum<MissionEnums::MissionId>("MissionId", MissionTable::MissionIdNames), e.Text("Icon")});
    return table;
}

}  // namespace pelorin
