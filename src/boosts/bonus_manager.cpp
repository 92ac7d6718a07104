/*
 * Runs a timed bonus over the board. AppearBonus hides the object, waits out the rest of the
 * period and shows it again with an open offer; Update then turns a tap inside its rectangle into
 * an open panel. Watching the video leads to OnWatchAdsCompleted, which pays by _BonusId, saves
 * the collection time and restarts the wait. The shared flag offer_ ties a video to the offer it
 * was asked for, so it has to outlive restarts of the routine while the prize is uncollected.
 */
#include "boosts/bonus_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "board/diamond_grant.h"
#include "board/game_manager.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "boosts/reward_tally.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/game_action_manager_extension.h"
#include "core/entry/mission_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "core/game_config.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "shell/application_manager.h"
#include "shell/panel_directory.h"

namespace pelorin {

// Works from the saved time, so the wait goes on across restarts of the game. With a period of
// 120, a collection 50 s ago gives 70, one 200 s ago gives 0, and one dated in the future gives
// the full 120.
double BonusManager::SecondsToWait() {
    const double period = GameConfig::MaxTimeWaitingAppearBonus;
    DateTime last = Helper::ParseUtcTimeString(PlayerData::_LastTimeAppearBonusReward);
    double since = std::max(0.0, Helper::GetUtcTime().SecondsSince(last));
    return std::clamp(period - since, 0.0, period);
}

void BonusManager::Awake() {
    Singleton::Awake();
    // Another instance stops here, so the panel entry leads to the object that Instance holds.
    if (Instance.Get() != this) return;
    panel_ = PanelDirectory::Offer(PanelName, [this] { EnableBonusManager(); });
}

void BonusManager::Start() {
    RefreshAppearBonusReward();
    // The callback can outlive this object, so it holds a Ref and tests it instead of capturing
    // this. The posted state must be a bool, as any_cast throws on another type.
    Ref<BonusManager> self(this);
    HandleStateInteractUI = EventCallback([self](const std::any& state) {
        if (BonusManager* m = self.Get()) m->IsReady = std::any_cast<bool>(state);
    });
    // The callback is kept in a member because OnDestroy has to hand the same one back to remove
    // it.
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::SetStateInteractUI, HandleStateInteractUI);
    IsReady = true;
}

void BonusManager::OnDestroy() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::SetStateInteractUI, HandleStateInteractUI);
    // The panel entry captures a bare this, so its token is given up before the object goes.
    panel_.Reset();
    Singleton::OnDestroy();
}

// Time spent in the background may not have counted in the running wait, so the wait is worked out
// again from the saved time on return.
void BonusManager::OnApplicationPause(bool paused) {
    if (!paused) RefreshAppearBonusReward();
}

// Stops the earlier run first: two runs at once would hide and show the object against each other.
// hasRoutine_ keeps StopRoutine from getting a handle that was never started.
void BonusManager::RefreshAppearBonusReward() {
    if (hasRoutine_) StopRoutine(_HandleAppearBonus);
    _HandleAppearBonus = StartRoutine(AppearBonus());
    hasRoutine_ = true;
}

Routine BonusManager::AppearBonus() {
    const double wait = SecondsToWait();
    // Taps are refused from here until the object is back, including during the shrinking
    // animation.
    IsEnableBonusReward = false;
    if (SceneObject* bonus = _TransformBonus.Get()) Tween::Scale(bonus->GetTransform(), 0.0f, 0.2f).SetEase(Ease::InBack);
    co_await WaitForSeconds{0.2f};
    // The object is looked up again after each wait, since it may have been destroyed meanwhile.
    // It is switched off only after the 0.2 s the shrinking takes.
    if (SceneObject* bonus = _TransformBonus.Get()) bonus->SetActive(false);
    co_await WaitForSeconds{static_cast<float>(wait)};
    if (SceneObject* bonus = _TransformBonus.Get()) {
        bonus->SetActive(true);
        Transform& node = bonus->GetTransform();
        // Ends a scale tween still running on the node, so that it doesn't fight the one started
        // next.
        Tween::Complete(node);
        Tween::Scale(node, 1.2f, 0.2f);
        node.SetLocalScale(Vector3::Zero());
    }
    // A new flag is made only when there is none or the last one was collected. If the app pauses
    // for a video and this routine runs again, the flag stays the same object and the video can
    // still pay.
    if (!offer_ || !*offer_) offer_ = std::make_shared<bool>(true);
    IsEnableBonusReward = true;
}

void BonusManager::Update() {
    // Taps count only while the object is shown, its panel is closed and the interface allows
    // input. An open dialog, tested below, blocks them too.
    if (!IsEnableBonusReward || IsEnable || !IsReady) return;
    Engine& engine = GetObject().GetEngine();
    if (!engine.GetInput().PointerUp()) return;
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    if (app && app->IsDialogEnable) return;
    if (GameManager* board = GameManager::InstanceAwake()) PostPositionBonusReward(board->ConvertScreenTouchToPosition());
}

void BonusManager::PostPositionBonusReward(Vector3 p) {
    if (!IsEnableBonusReward) return;
    SceneObject* bonus = _TransformBonus.Get();
    if (!bonus) return;
    Vector3 b = bonus->GetTransform().Position();
    position_bonus = b;
    // The rectangle is centred on the object and its edges don't count. With a width of 1 and the
    // object at x = 2, a tap hits for x between 1.5 and 2.5, but not at 1.5 itself.
    if (b.x - _WidthBonusCar / 2 < p.x && p.x < b.x + _WidthBonusCar / 2 && b.y - _HeightBonusCar / 2 < p.y &&
        p.y < b.y + _HeightBonusCar / 2)
        EnableBonusManager();
}

void BonusManager::EnableBonusManager() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    EnableHud();
}

void BonusManager::EnableHud() {
    if (UIBonusManager* ui = _UiBonusManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
    IsEnable = true;
    // The prize is drawn only while none is set, so closing and reopening the panel doesn't draw
    // another kind.
    if (_BonusId == BonusEnums::BonusId::None) RandomBonus();
    if (UIBonusManager* ui = _UiBonusManager.Get()) {
        std::string amount = std::to_string(Quantity());
        ui->SetReward(_BonusData ? _BonusData->GetIcon(_BonusId) : std::string(), amount);
    }
}

void BonusManager::DisableBonusManager() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) {
        app->UnSetDialog(this);
        app->IsDialogEnable = false;
    }
    DisableHud();
}

void BonusManager::DisableHud() {
    UIBonusManager* ui = _UiBonusManager.Get();
    // Read before the panel is hidden, because hiding changes the answer. Without a panel,
    // IsEnable stands in. Touch and the level display are restored only if something was open, so
    // a repeated call doesn't undo what another dialog has set.
    bool shown = ui ? ui->IsShown() : IsEnable;
    if (ui) ui->DisableHud();
    if (shown) {
        if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
        UIGameManagerExtension::EnableHubLevel();
    }
    IsEnable = false;
}

void BonusManager::RandomBonus() {
    if (_BonusData) _BonusId = _BonusData->GetRandomBonus(GetObject().GetEngine().GetServices().random);
}

int BonusManager::Quantity() {
    return _BonusData ? _BonusData->GetQuantity(_BonusId, GetObject().GetEngine().GetServices().random) : 0;
}

// Leads to payment only through the callback. With 3 free cells and 4 boxes to place, the player
// gets the alert and the offer stays open.
void BonusManager::WatchAdsForReward() {
    if (!IsEnable) return;
    GameManager* board = GameManager::InstanceAwake();
    // Every box needs a free cell: with too few the prize waits rather than vanishing.
    if (_BonusId == BonusEnums::BonusId::RandomBox && board &&
        static_cast<int>(board->_FreeIndexXColumn.size()) < std::max(1, Quantity())) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoMorePark();
        return;
    }
    // One prize per shown bonus: a video reported again, or a second video asked for before the
    // first ended, pays nothing more. (The video pauses the app, which hides and reshows the
    // object; the offer stays the same.)
    std::shared_ptr<bool> offer = offer_;
    Ref<BonusManager> self(this);
    AdPlacementManagerExtension::ShowRewardedAd(PlacementBonusWatchAdsForReward, [self, offer] {
        // Three things must hold: the manager still exists, the offer is uncollected, and it is
        // still the current one. Comparing the pointers keeps a late video from paying for a newer
        // offer.
        BonusManager* manager = self.Get();
        if (manager && offer && *offer && manager->offer_ == offer) manager->OnWatchAdsCompleted();
    });
}

void BonusManager::OnWatchAdsCompleted() {
    if (!offer_ || !*offer_) return;  // collected already
    *offer_ = false;
    const int q = Quantity();
    switch (_BonusId) {
        case BonusEnums::BonusId::X5RewardCoins: OnGetX5RewardCoins(q); break;
        case BonusEnums::BonusId::RandomBox: OnGetBox(q); break;
        case BonusEnums::BonusId::FreeDiamonds: OnGetDiamonds(q); break;
        default: break;
    }
    ++RewardTally::bonuses;
    MissionManagerExtension::PostActionEvent(this, MissionEnums::MissionId::GetBonus);
    // The time must be set before the refresh, because the restarted routine computes its wait
    // from it. With the old time the object could come back at once.
    PlayerData::_LastTimeAppearBonusReward = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeAppearBonusReward();
    RefreshAppearBonusReward();
    DisableBonusManager();
}

void BonusManager::OnGetX5RewardCoins(int q) { GameActionManagerExtension::SetMultiRewardCoins(q); }

void BonusManager::OnGetBox(int q) {
    // The video was asked for only with room for every box; a box never replaces a plane.
    GameManager* board = GameManager::InstanceAwake();
    if (!board) return;
    // Stops early when the grid fills up, even if fewer than q boxes were placed.
    for (int i = 0; i < q && board->IsFreeIndexGrid(); ++i) board->SetRandomReward();
}

void BonusManager::OnGetDiamonds(int q) { GrantDiamonds(this, q); }

}  // namespace pelorin
