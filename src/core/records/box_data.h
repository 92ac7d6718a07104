#pragma once
// The picture of each kind of gift box.
#include <string>
#include <vector>

#include "core/ids/box_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class BoxData {
public:
    struct BoxProperty {
        BoxEnums::BoxId BoxId = BoxEnums::BoxId::RandomBox;
        std::string Icon;  // sprite name
    };

    std::vector<BoxProperty> _BoxProperties;

    // The picture of the first entry of that kind; the empty name (no picture) when none.
    const std::string& GetIcon(BoxEnums::BoxId id) const;

    static constexpr AssetEnumName BoxIdNames[] = {{"RandomBox", 0}, {"RewardBox", 1}, {"ShopBox", 2}};
    static BoxData FromAsset(const AssetNode& root);
};

}  // namespace pelorin
