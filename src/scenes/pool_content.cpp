#include "scenes/pool_content.h"

#include "platform/scene_object.h"
#include "pools_audio/pool_manager.h"
#include "pools_audio/pool_register.h"
#include "scenes/board_templates.h"
#include "scenes/boosts_content.h"
#include "scenes/effect_templates.h"
#include "scenes/mission_content.h"
#include "scenes/scene_layout.h"

namespace pelorin {

void PoolContent::Build(const GameCatalogue::Tables& tables) {
    using PoolId = PoolEnums::PoolId;
    // The manager's object must exist before any register: a register fills its pools as it wakes.
    SceneObject::Create("PoolManager")->AddComponent<PoolManager>();

    constexpr int cells = SceneLayout::MaxColumn * SceneLayout::MaxRow;
    auto& pools = SceneObject::Create("PoolRegister")->AddComponent<PoolRegister>();
    // Enough for a full board and a full flight line; every pool may grow past its preload.
    pools.poolData = {
        {PoolId::BaseItemGrid, BoardTemplates::PlaneOnCell(tables), cells + 2, true},
        {PoolId::BaseItemBox, BoardTemplates::Box(tables), 4, true},
        {PoolId::BaseItemMoving, BoardTemplates::FlyingPlane(tables), 8, true},
        {PoolId::FxRaiseGold, EffectTemplates::RaiseGold(), 8, true},
        {PoolId::FxExplose_Firework, EffectTemplates::Firework(), 6, true},
        {PoolId::FxSunshine, EffectTemplates::Sunshine(), 2, true},
        {PoolId::FxStarExp, EffectTemplates::StarExp(), 4, true},
        {PoolId::FxItem_Diamond, EffectTemplates::FlyingDiamond(), 10, true},
        {PoolId::FxItem_Coins, EffectTemplates::FlyingCoin(), 10, true},
        {PoolId::Mission_Layout, MissionContent::Row(), 6, true},
        {PoolId::Reward_Layout, MissionContent::RewardCell(), 12, true},
        {PoolId::FxUIDisplaySpeedUp, BoostsContent::DisplaySpeedUp(), 1, true},
    };
}

}  // namespace pelorin
