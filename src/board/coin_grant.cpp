/*
 * Adds won coins to the balance and saves them before any effect starts, so the credit does not
 * depend on the picture. The refresh event is posted either directly or by the landing callback.
 */
#include "board/coin_grant.h"

#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "core/entry/action_manager_extension.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/math.h"

namespace pelorin {

void GrantCoins(const Component* anchor, double value, int unit, int flyingCoins) {
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, value, unit);
    PlayerData::SaveCoins();
    IRewardEffects* effects = IRewardEffects::Find();
    IBoardHud* hud = IBoardHud::Find();
    if (!effects || !hud) {
        ActionManagerExtension::PostActionEvent(anchor, ActionEnums::ActionID::RefreshUICoins);
        return;
    }
    effects->InstanceFxCoins(Vector3::Zero(), hud->GetPositionHubCoins(), flyingCoins, [] {
        // Posted without the anchor, which may be gone by the time the coins land.
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUICoins);
    });
}

}  // namespace pelorin
