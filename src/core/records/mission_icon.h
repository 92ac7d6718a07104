#pragma once
// The icon of each mission kind.
#include <string>
#include <vector>

#include "core/ids/mission_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class MissionIcon {
public:
    struct MissionIconProperty {
        MissionEnums::MissionId MissionId = MissionEnums::MissionId::None;
        std::string Icon;  // sprite name
    };

    std::vector<MissionIconProperty> _MissionIconProperties;

    // The icon of the first entry of that kind; the empty name (no picture) when none.
    const std::string& GetIcon(MissionEnums::MissionId missionId) const;

    static MissionIcon FromAsset(const AssetNode& root);
};

}  // namespace pelorin
