/*
 * Tells whether a stage's rewards can be given now, and gives them. The two methods work as a
 * pair: CanPay looks for whatever would stop a reward and grants nothing, and Pay then goes
 * through the rewards in their listed order without reporting any failure. MissionManager::Claim
 * calls them in that order and saves the next stage in between.
 */
#include "missions/mission_rewards.h"

#include <algorithm>

#include "board/diamond_grant.h"
#include "board/game_manager.h"
#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/game_action_manager_extension.h"
#include "core/game_config.h"
#include "persistence/player_data.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {

using RewardId = RewardEnums::RewardId;

// Box entries are added up because they draw on the same free cells: entries of 2 and 1 need 3
// cells together.
int BoxesOf(const MissionData::MissionProperty& stage) {
    int boxes = 0;
    for (const auto& r : stage._MissionReward)
        if (r.RewardId == RewardId::Box) boxes += r.Value;
    return boxes;
}

void PayDiamonds(int value, const Component* anchor) { GrantDiamonds(anchor, value); }

}  // namespace

bool MissionRewards::CanPay(const MissionData::MissionProperty& stage, std::string& reason) {
    int boxes = BoxesOf(stage);
    // Only boxes need a board, so a stage without them passes this part in a scene that has none.
    if (boxes > 0) {
        GameManager* board = GameManager::InstanceAwake();
        if (!board) {
            reason = "no board to drop the boxes on";
            return false;
        }
        // An exact fit is enough: 3 free cells take 3 boxes. The alert is for the player, while
        // the reason goes back to the caller.
        if (static_cast<int>(board->_FreeIndexXColumn.size()) < boxes) {
            if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->AlertNoMorePark();
            reason = "not enough free cells for " + std::to_string(boxes) + " boxes";
            return false;
        }
    }
    // Tested before any payment, so a stage that mixes this bonus with other rewards is refused
    // whole and not paid in part.
    for (const auto& r : stage._MissionReward)
        if (r.RewardId == RewardId::X5RewardCoins && !GameActionManagerExtension::IsAvailable()) {
            reason = "no reward effects to run the coin bonus";
            return false;
        }
    return true;
}

void MissionRewards::Pay(const MissionData::MissionProperty& stage, const Component* anchor) {
    for (const auto& r : stage._MissionReward) {
        switch (r.RewardId) {
            case RewardId::Diamonds:
                PayDiamonds(r.Value, anchor);
                break;
            case RewardId::X5RewardCoins:
                GameActionManagerExtension::SetMultiRewardCoins(r.Value);
                break;
            // The sum is held between 0 and the cap: if the cap were 100, a stock of 90 and a
            // reward of 30 would give 100, and the other 20 would be lost.
            case RewardId::SpeedUp:
                // The stock the speed-up boost runs on; it is capped like every other grant.
                PlayerData::TotalTimeSpeedUp = std::clamp(PlayerData::TotalTimeSpeedUp + r.Value, 0,
                                                          static_cast<int>(GameConfig::MaxTimeSpeedUp));
                PlayerData::SaveTime();
                break;
            case RewardId::Box:
                // SetRandomReward is called once per box; CanPay has already compared the total
                // with the free cells.
                if (GameManager* board = GameManager::InstanceAwake())
                    for (int i = 0; i < r.Value; ++i) board->SetRandomReward();
                break;
            case RewardId::Cash:
                break;  // refused when the tables load
        }
    }
}

}  // namespace pelorin
