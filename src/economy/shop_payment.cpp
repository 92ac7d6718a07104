/*
 * Checks and takes shop prices from the player's balances, which are shared static values. Charge
 * runs CanPay itself, so a caller need not check first, and it saves the balance before returning
 * true. Coins and coca compare and subtract value and unit together, while diamonds are a plain
 * count that ignores the unit. The counter is refreshed by a separate call, so the caller decides
 * when the new balance is drawn.
 */
#include "economy/shop_payment.h"

#include "core/entry/action_manager_extension.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

bool ShopPayment::CanPay(CurrencyEnums::CurrencyId currency, double price, int unit) {
    using CurrencyId = CurrencyEnums::CurrencyId;
    // Without this a negative price would pass the comparisons below, and Charge would raise the
    // balance.
    if (price < 0) return false;
    switch (currency) {
        case CurrencyId::Diamonds:
            return price <= PlayerData::Diamonds;
        case CurrencyId::Coca:
            // Written as "not smaller", so a balance equal to the price is enough.
            return !Helper::IsSmaller(PlayerData::Coca, PlayerData::CocaUnit, price, unit);
        case CurrencyId::Cash:
            return !Helper::IsSmaller(PlayerData::Coins, PlayerData::CoinUnit, price, unit);
        case CurrencyId::Ads:
            return true;
        case CurrencyId::Lock:
            return false;
    }
    return false;
}

bool ShopPayment::Charge(CurrencyEnums::CurrencyId currency, double price, int unit) {
    using CurrencyId = CurrencyEnums::CurrencyId;
    // Ads pass CanPay but have no balance to reduce, so they are turned away first.
    if (currency == CurrencyId::Ads || !CanPay(currency, price, unit)) return false;
    switch (currency) {
        case CurrencyId::Diamonds:
            PlayerData::Diamonds -= static_cast<int>(price);
            PlayerData::SaveDiamonds();
            return true;
        case CurrencyId::Coca:
            Helper::MinusValue(PlayerData::Coca, PlayerData::CocaUnit, price, unit, PlayerData::Coca, PlayerData::CocaUnit);
            PlayerData::SaveExactBalances();
            return true;
        case CurrencyId::Cash:
            Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, price, unit, PlayerData::Coins,
                               PlayerData::CoinUnit);
            PlayerData::SaveExactBalances();
            return true;
        case CurrencyId::Ads:
        case CurrencyId::Lock:
            return false;
    }
    return false;
}

void ShopPayment::RefreshCounter(const Component* anchor, CurrencyEnums::CurrencyId currency) {
    using CurrencyId = CurrencyEnums::CurrencyId;
    // Currencies other than diamonds and coca, ads and lock included, fall through to the coin
    // counter.
    ActionEnums::ActionID refresh = currency == CurrencyId::Diamonds ? ActionEnums::ActionID::RefreshUIDiamonds
                                    : currency == CurrencyId::Coca   ? ActionEnums::ActionID::RefreshUICoca
                                                                     : ActionEnums::ActionID::RefreshUICoins;
    ActionManagerExtension::PostActionEvent(anchor, refresh);
}

}  // namespace pelorin
