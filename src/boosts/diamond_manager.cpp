/*
 * Opens and closes the diamond panel and counts down to the next free offer. The saved time of the
 * last video is the source of truth: RefreshTime derives _TimeForWaiting from it, and the
 * UpdateTime loop merely counts that number down while the panel is open. Opening the panel,
 * returning to the app and reaching zero all go back to the saved time.
 */
#include "boosts/diamond_manager.h"

#include <algorithm>

#include "board/game_manager.h"
#include "core/entry/diamond_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/game_config.h"
#include "core/ids/variables_enums.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

void DiamondManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    // Both entries capture a bare this, which is why OnDestroy resets their tokens.
    entry_ = DiamondManagerExtension::Entry::Install({.EnableHud = [this] { EnableHud(); }});
    panel_ = PanelDirectory::Offer(PanelName, [this] { EnableHud(); });
    if (UIDiamondManager* ui = _UiDiamondManager.Get()) ui->Init();
    // Must be true before the loop first tests it, or the loop would end at once.
    IsUpdate = true;
    StartRoutine(UpdateTime());
}

void DiamondManager::OnDestroy() {
    // Lets the loop end at its next test.
    IsUpdate = false;
    entry_.Reset();
    panel_.Reset();
    Singleton::OnDestroy();
}

void DiamondManager::OnApplicationPause(bool paused) {
    if (!paused) RefreshTime();
}

void DiamondManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UIDiamondManager* ui = _UiDiamondManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    // The loop doesn't count while the panel is closed, so the number left from last time is stale
    // and is computed afresh here.
    RefreshTime();
    IsEnable = true;
}

void DiamondManager::DisableHud() {
    // A second close has no effect, so touch isn't enabled again under another dialog.
    if (!IsEnable) return;
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    if (UIDiamondManager* ui = _UiDiamondManager.Get()) ui->DisableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
    UIGameManagerExtension::EnableHubLevel();
    IsEnable = false;
}

int DiamondManager::SecondsToWait() {
    const double period = GameConfig::MaxTimeWaitingAdsForFreeDiamonds;
    DateTime watched = Helper::ParseUtcTimeString(PlayerData::_LastTimeWatchAdsForFreeDiamonds);
    // A saved moment ahead of the clock (the clock was set back) counts as now: the wait is never
    // longer than its period.
    double since = std::max(0.0, Helper::GetUtcTime().SecondsSince(watched));
    // The cast drops the fraction: with a period of 120 and 50.4 s gone, 69.6 becomes 69.
    return static_cast<int>(std::clamp(period - since, 0.0, period));
}

void DiamondManager::RefreshTime() {
    _TimeForWaiting = SecondsToWait();
    // Lets the loop count only when there is something to wait for; at 0 the panel is told that
    // the offer is back.
    _IsReadyUpdate = _TimeForWaiting > 0;
    if (UIDiamondManager* ui = _UiDiamondManager.Get())
        ui->UpdateTime(_TimeForWaiting >= 1, Helper::ConvertToTime(_TimeForWaiting));
}

Routine DiamondManager::UpdateTime() {
    while (IsUpdate) {
        co_await WaitForSeconds{VariablesEnums::WaitForSeconds};
        if (!_IsReadyUpdate || !IsEnable) continue;
        // From 1 the counter goes to 0 and is shown as still waiting; the next pass lands here and
        // asks the clock. If the clock still finds time left, RefreshTime sets _IsReadyUpdate
        // again and the countdown goes on.
        if (_TimeForWaiting <= 0) {
            _IsReadyUpdate = false;
            _TimeForWaiting = 0;
            RefreshTime();
        } else {
            --_TimeForWaiting;
            if (UIDiamondManager* ui = _UiDiamondManager.Get())
                ui->UpdateTime(true, Helper::ConvertToTime(_TimeForWaiting));
        }
    }
}

}  // namespace pelorin
