#pragma once
// Editor content: the flag shown for each language.
#include <string>
#include <vector>

#include "core/ids/language_enums.h"
#include "core/records/asset_node.h"

namespace pelorin {

class LanguageIcon {
public:
    struct LanguageProperty {
        LanguageEnums::LanguageId Id = LanguageEnums::LanguageId::English;
        std::string Icon;  // sprite name
    };

    std::vector<LanguageProperty> _LanguageProperties;

    // The image of the first entry with that id; the empty name (no image) when there is none.
    const std::string& GetIcon(LanguageEnums::LanguageId id) const;

    static constexpr AssetEnumName LanguageIdNames[] = {{"Chinese", 0}, {"English", 1}, {"French", 2},
                                                        {"German", 3},  {"Russian", 4}, {"Japanese", 5}};
    static LanguageIcon FromAsset(const AssetNode& root);
};

}  // namespace pelorin
