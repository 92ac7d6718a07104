#pragma once
// Paying a shop price from the player's balance in its currency. Both tabs of the shop pay this
// way: the balance is checked, reduced and saved exactly (the throttled save would miss a price
// smaller than the balance's unit), and the counter of that currency is told to redraw.
#include "core/ids/currency_enums.h"

namespace pelorin {

class Component;

class ShopPayment {
public:
    // Whether the balance reaches the price: ads are always open, a lock never, a negative price
    // never.
    static bool CanPay(CurrencyEnums::CurrencyId currency, double price, int unit);
    // Takes the price from the balance; false, taking nothing, when the balance does not reach it,
    // the price is negative, or the currency is not a balance (ads, lock).
    static bool Charge(CurrencyEnums::CurrencyId currency, double price, int unit);
    // Posts the refresh of that currency's counter (after the purchase has been carried out).
    static void RefreshCounter(const Component* anchor, CurrencyEnums::CurrencyId currency);
};

}  // namespace pelorin
