/*
 * Runs the shop as a dialog: opening registers it with the application, shows the panel, blocks
 * the board's touch and switches the HUD to the coin counter, and closing undoes these steps.
 * Awake offers the same opening to other modules through an entry and two named panels. A closing
 * that really ends an open shop also leads to the ad requests, which are paced by a counter and a
 * time kept in Contains, outside this object.
 */
#include "economy/shop_manager.h"

#include "platform/static_reset.h"

#include "board/game_manager.h"
#include "core/contains.h"
#include "core/entry/ad_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/shop_manager_extension.h"
#include "economy/ui_shop_manager.h"
#include "core/entry/ui_game_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

namespace {
// The comma expression turns the registration into an initializer, so it runs during static
// initialization.
const bool resetRegistered = (StaticReset::Register([] { ShopManager::BoughtThisRun = 0; }), true);
}

void ShopManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    entry_ = ShopManagerExtension::Entry::Install({.EnableShop = [this] { EnableShop(); }});
    panel_ = PanelDirectory::Offer("shop", [this] { EnableShop(); });
    equipmentPanel_ = PanelDirectory::Offer("equipment", [this] {
        EnableShop();
        // The tab is switched after EnableShop, once the panel has been told to open.
        if (UIShopManager* ui = _UiShopManager.Get()) ui->EnableTabOther();
    });
}

void ShopManager::EnableShop() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    EnableHud();
}

void ShopManager::EnableHud() {
    if (UIShopManager* ui = _UiShopManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
}

void ShopManager::DisableShop() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    DisableHud();
}

void ShopManager::DisableHud() {
    // Read before the panel is told to close, because IsOpen looks at the panel's own ready flag.
    bool wasOpen = IsOpen();
    if (UIShopManager* ui = _UiShopManager.Get()) ui->DisableShop();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    // One request per closing; closing a closed shop asks for nothing.
    if (wasOpen) ShowAdsOnClose();
}

bool ShopManager::IsOpen() const {
    UIShopManager* ui = _UiShopManager.Get();
    return ui && ui->_IsReady;
}

void ShopManager::ShowAdsOnClose() {
    AdPlacementManagerExtension::ShowInterstitialAd();
    // The first four closings raise the count from 0 to 4 and stop here; the fifth goes on to the
    // time check.
    if (Contains::NumberTimeOpenShop < 4) {
        ++Contains::NumberTimeOpenShop;
        return;
    }
    float now = static_cast<float>(GetObject().GetEngine().Time());
    // Exactly 120 seconds is still too soon. The count stays at 4 here, so the next closing checks
    // the time again.
    if (now - Contains::LastTimeShowFSAShop <= 120) return;
    // Time and count restart in this callback rather than at the request, so a request that never
    // calls it does not use up the turn.
    auto done = [] {
        Contains::LastTimeShowFSAShop = static_cast<float>(Engine::Current().Time());
        Contains::NumberTimeOpenShop = 0;
    };
    if (AdManagerExtension::IsFullScreenAvailable(this))
        AdManagerExtension::ExecuteFullScreenAds(this, done, {});
    else
        AdManagerExtension::ExecuteVideoAds(this, done, {});
}

void ShopManager::RefreshItemView() {
    if (UIShopManager* ui = _UiShopManager.Get()) ui->RefreshItemView();
}

void ShopManager::RefreshOtherView() {
    if (UIShopManager* ui = _UiShopManager.Get()) ui->RefreshOtherView();
}

void ShopManager::RefreshInteractItemView() {
    if (UIShopManager* ui = _UiShopManager.Get()) ui->RefreshInteractItemView();
}

}  // namespace pelorin
