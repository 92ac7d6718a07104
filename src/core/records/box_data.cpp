/*
 * Reads the box pictures in file order and finds one by the kind of box.
 */
#include "core/records/box_data.h"

namespace pelorin {

const std::string& BoxData::GetIcon(BoxEnums::BoxId id) const {
    // Static, because a reference to it is returned.
    static const std::string none;
    for (const auto& p : _BoxProperties)
        if (p.BoxId == id) return p.Icon;
    return none;
}

BoxData BoxData::FromAsset(const AssetNode& root) {
    BoxData table;
    for (const AssetNode& e : root.Array("_BoxProperties"))
        table._BoxProperties.push_back({e.Enum<BoxEnums::BoxId>("BoxId", BoxIdNames), e.Text("Icon")});
    return table;
}

}  // namespace pelorin
