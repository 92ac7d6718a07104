/*
 * Looks up a currency's icon; the empty fallback is static because a reference to it is returned.
 */
#include "core/records/currency_image.h"

namespace pelorin {

const std::string& CurrencyImage::GetIconCurrency(CurrencyEnums::CurrencyId id) const {
    static const std::string none;
    for (const auto& p : _CurrencyProperties)
        if (p.CurrencyId == id) return p.IconCurrency;
    return none;
}

}  // namespace pelorin
