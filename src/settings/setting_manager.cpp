/*
 * Opens and closes the settings panel and keeps the dialog slot, board touches and top bar in step
 * with it. Awake registers two ways in, the entry point and the panel directory, and both end in
 * EnableHud.
 */
#include "settings/setting_manager.h"

#include "board/game_manager.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/setting_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

void SettingManager::Awake() {
    Singleton::Awake();
    // A second copy stops here, so it can't replace the first one's registrations.
    if (Instance.Get() != this) return;
    entry_ = InstallEntry();
    panel_ = PanelDirectory::Offer("settings", [this] { EnableHud(); });
}

void SettingManager::OnDestroy() {
    // Both registered callbacks capture this, so they are removed before the object goes.
    entry_.Reset();
    panel_.Reset();
    Singleton::OnDestroy();
}

EntryToken SettingManager::InstallEntry() {
    return SettingManagerExtension::Entry::Install({.EnableHud = [this] { EnableHud(); }});
}

void SettingManager::EnableHud() {
    // Goes first: closing another panel may turn touches and the level bar back on, which the
    // later calls must override.
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UISettingManager* ui = _UiSettingManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
}

void SettingManager::DisableHud() {
    if (UISettingManager* ui = _UiSettingManager.Get()) ui->DisableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    AdPlacementManagerExtension::ShowInterstitialAd();
}

}  // namespace pelorin
