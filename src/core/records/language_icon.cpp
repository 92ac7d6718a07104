/*
 * Reads the language flags, turning each written language name into its id, and finds a sprite
 * name by that id.
 */
#include "core/records/language_icon.h"

namespace pelorin {

const std::string& LanguageIcon::GetIcon(LanguageEnums::LanguageId id) const {
    // Static, so the returned reference stays valid when no language matches.
    static const std::string none;
    for (const auto& p : _LanguageProperties)
        if (p.Id == id) return p.Icon;
    return none;
}

LanguageIcon LanguageIcon::FromAsset(const AssetNode& root) {
    LanguageIcon table;
    for (const AssetNode& e : root.Array("_LanguageProperties"))
        table._LanguageProperties.push_back({e.Enum<LanguageEnums::LanguageId>("Id", LanguageIdNames), e.Text("Icon")});
    return table;
}

}  // namespace pelorin
