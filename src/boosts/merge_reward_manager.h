#pragma once
// The merge reward: after some merges the board offers coins worth ten seconds of profit, or six
// times that for a video or diamonds. Exactly one payment follows each offer.
#include "boosts/ui_merge_reward_manager.h"
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "shell/i_dialog.h"

namespace pelorin {

class MergeRewardManager : public Singleton<MergeRewardManager>, public IDialog {
public:
    static constexpr int FlyingCoins = 10;

    Ref<UIMergeRewardManager> mUI_MergeReward;  // set in the scene
    bool normalReward = true;                   // closing pays the normal amount

    void MergeReward(double coins, int unit);
    void UpdateValueReward(double coins, int unit);
    void EnableHud() override;
    void DisableHud() override;
    // An offer is open and not paid yet.
    bool HasOffer() const { return offer_; }

    void Awake() override;
    void OnDestroy() override;

private:
    EntryToken entry_;
    bool offer_ = false;
};

}  // namespace pelorin
