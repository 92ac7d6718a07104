#pragma once
// Editor content: the icon shown for each currency.
#include <string>
#include <vector>

#include "core/ids/currency_enums.h"

namespace pelorin {

class CurrencyImage {
public:
    struct CurrencyProperty {
        CurrencyEnums::CurrencyId CurrencyId = CurrencyEnums::CurrencyId::Diamonds;
        std::string IconCurrency;  // sprite name
    };

    std::vector<CurrencyProperty> _CurrencyProperties;

    // The icon of the first entry with that id; the empty name (no icon) when there is none.
    const std::string& GetIconCurrency(CurrencyEnums::CurrencyId id) const;
};

}  // namespace pelorin
