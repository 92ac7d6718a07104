/*
 * Drives the exchange panel. The selection methods change the amount of coca, then Display derives
 * its coin cost and shows both. ExchangeValue pays the cost Display last stored, so any change of
 * the amount has to end in Display. Amounts and balances are pairs of a value and a unit, and must
 * be passed and updated together.
 */
#include "economy/coca_manager.h"

#include "board/game_manager.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/coca_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "economy/ui_coca_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

void CocaManager::Awake() {
    Singleton::Awake();
    // The base Awake returns normally even for a duplicate it has just destroyed. Without this
    // test the duplicate would install callbacks that capture it.
    if (Instance.Get() != this) return;
    _CoinExchange = 10000.0;
    entry_ = CocaManagerExtension::Entry::Install({.EnableHud = [this] { EnableHud(); }});
    panel_ = PanelDirectory::Offer("coca", [this] { EnableHud(); });
}

void CocaManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    open_ = true;
    if (UICocaManager* ui = _UiCocaManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    // Each opening starts from the minimum selection, and the Display inside it fills the panel
    // with current figures.
    MinValue();
}

void CocaManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    bool wasOpen = open_;
    open_ = false;
    if (UICocaManager* ui = _UiCocaManager.Get()) ui->Close();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    // One request per closing of the panel, not per call on a closed one.
    if (wasOpen) AdPlacementManagerExtension::ShowInterstitialAd();
}

bool CocaManager::IsOpen() const { return open_; }

void CocaManager::MinValue() {
    // Compared as stored, unit first: any balance of a thousand or more coins selects one coca.
    bool enough = Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, 10000, 0);
    _ExchangeValue = enough ? 1 : 0;
    _ExchangeUnit = 0;
    Display();
}

void CocaManager::PlusValue() {
    Helper::AddValue(_ExchangeValue, _ExchangeUnit, 1, 0);
    Display();
}

void CocaManager::MinusValue() {
    // The selection is both the input and the output, so the result replaces it in place.
    Helper::MinusValue(_ExchangeValue, _ExchangeUnit, 1, 0, _ExchangeValue, _ExchangeUnit);
    Display();
}

void CocaManager::MaxValue() {
    // The largest selection is the number of times the price of one coca goes into the coin
    // balance.
    Helper::GetTimesValue(PlayerData::Coins, PlayerData::CoinUnit, _CoinExchange, 0, _ExchangeValue, _ExchangeUnit);
    Display();
}

bool CocaManager::IsAffordable() const {
    return Helper::IsEqualOrSmaller(PlayerData::Coins, PlayerData::CoinUnit, _Coin, _CoinUnit);
}

void CocaManager::ExchangeValue() {
    if (!IsAffordable()) return;
    // Payment and credit must come before MinValue, which overwrites both the selected amount and
    // its cost for the next exchange.
    Helper::MinusValue(PlayerData::Coins, PlayerData::CoinUnit, _Coin, _CoinUnit, PlayerData::Coins,
                       PlayerData::CoinUnit);
    Helper::AddValue(PlayerData::Coca, PlayerData::CocaUnit, _ExchangeValue, _ExchangeUnit);
    // An exchange with nothing selected is not counted.
    if (_ExchangeValue > 0) ++_Exchanges;
    MinValue();
    // Exactly: an exchange smaller than a balance's unit would slip past the throttled save.
    PlayerData::SaveExactBalances();
    // Posted once both balances are final and saved, so listeners that read them see the new
    // amounts.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoins);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::RefreshUICoca);
}

void CocaManager::Display() {
    // Computed before the early return, so IsAffordable and ExchangeValue have a current cost even
    // without a panel. The colour below depends on it too: blue when the balance covers it, red
    // when not.
    Helper::GetRealExchangeCoins(_Coin, _CoinUnit, _ExchangeValue, _ExchangeUnit, _CoinExchange, 0);
    UICocaManager* ui = _UiCocaManager.Get();
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    if (!ui || !app) return;
    Color colour = IsAffordable() ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    ui->UpdateTextExchangeValue(app->AppendFromUnit(_ExchangeValue, _ExchangeUnit, false), colour, 
                                app->AppendFromUnit(_Coin, _CoinUnit, false));
}

}  // namespace pelorin
