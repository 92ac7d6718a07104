/*
 * Credits and saves diamonds first, then shows them; the count is both the sum added and the
 * number passed to the flight effect.
 */
#include "board/diamond_grant.h"

#include "board/i_board_hud.h"
#include "board/i_reward_effects.h"
#include "core/entry/action_manager_extension.h"
#include "persistence/player_data.h"
#include "platform/math.h"

namespace pelorin {

void GrantDiamonds(const Component* anchor, int count) {
    PlayerData::Diamonds += count;
    PlayerData::SaveDiamonds();
    IRewardEffects* effects = IRewardEffects::Find();
    if (!effects) {
        ActionManagerExtension::PostActionEvent(anchor, ActionEnums::ActionID::RefreshUIDiamonds);
        return;
    }
    IBoardHud* hud = IBoardHud::Find();
    // A missing HUD does not stop the flight: it then ends at the world origin, and its callback
    // still refreshes the counter.
    Vector3 counter = hud ? hud->GetPositionHubDiamonds() : Vector3::Zero();
    effects->InstanceFxDiamonds(Vector3::Zero(), counter, count, [] {
        ActionManagerExtension::PostActionEvent(nullptr, ActionEnums::ActionID::RefreshUIDiamonds);
    });
}

}  // namespace pelorin
