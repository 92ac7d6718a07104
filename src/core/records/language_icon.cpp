#include "core/records/language_icon.h"

namespace pelorin {

const std::string& LanguageIcon::GetIcon(LanguageEnums::LanguageId id) const {
    static const std::string none;
    for (const auto& p : _LanguageProperties)
        if (p.Id == id) return p.Icon;
    return none;
}

}  // namespace pelorin
