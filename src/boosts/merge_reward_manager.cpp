/*
 * Holds one merge offer at a time and sees that it is paid once. MergeReward opens the offer; it
 * ends either in UpdateValueReward, which grants the amount passed in, or in DisableHud, which
 * lets the board pay the normal one. Both ways test and clear offer_, so whichever comes first
 * settles it.
 */
#include "boosts/merge_reward_manager.h"

#include "board/coin_grant.h"
#include "board/game_manager.h"
#include "boosts/reward_tally.h"
#include "core/entry/merge_reward_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

void MergeRewardManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    // The entry's functions capture a bare this; OnDestroy resets the token for that reason.
    entry_ = MergeRewardManagerExtension::Entry::Install(
        {.MergeReward = [this](double coins, int unit) { MergeReward(coins, unit); },
         .UpdateValueReward = [this](double coins, int unit) { UpdateValueReward(coins, unit); },
         .DisableHud = [this] { DisableHud(); }});
}

void MergeRewardManager::OnDestroy() {
    entry_.Reset();
    Singleton::OnDestroy();
}

void MergeRewardManager::MergeReward(double coins, int unit) {
    // Closing pays the normal amount unless UpdateValueReward clears this first.
    normalReward = true;
    offer_ = true;
    if (UIMergeRewardManager* ui = mUI_MergeReward.Get()) {
        ui->Init(coins, unit);
        ui->Show(true);
    }
}

void MergeRewardManager::UpdateValueReward(double coins, int unit) {
    // One payment per offer: a video reported again, or a late one after the plain collection,
    // pays nothing.
    if (!offer_) return;
    // Cleared along with normalReward, so the DisableHud that follows closes the panel without
    // paying a second time.
    offer_ = false;
    normalReward = false;
    // The coins are the player's now; the fly-in only shows them arriving.
    GrantCoins(this, coins, unit, FlyingCoins);
    ++RewardTally::mergeRewards;
}

void MergeRewardManager::EnableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    if (UIMergeRewardManager* ui = mUI_MergeReward.Get()) ui->Show(true);
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
}

void MergeRewardManager::DisableHud() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    if (UIMergeRewardManager* ui = mUI_MergeReward.Get()) ui->Show(false);
    GameManager* board = GameManager::InstanceAwake();
    // Pays only for an offer still open. After this offer_ is cleared, so closing again adds
    // nothing, and without a board nothing is paid.
    if (normalReward && offer_ && board) board->RewardCoinNormal();
    offer_ = false;
    if (board) board->EnableTouch();
}

}  // namespace pelorin
