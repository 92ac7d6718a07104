#pragma once
// Editor content: the flag shown for each language.
#include <string>
#include <vector>

#include "core/ids/language_enums.h"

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
};

}  // namespace pelorin
