/*
 * Keeps a running raw profit total as planes register and leave, and derives from it a multiplied
 * copy for display. A change to the list or to the equipment bonus rebuilds that copy from the raw
 * total. Laps take a separate route: PayLap computes its own amount, runs it through the same
 * GetRealEarning, then adds it to the saved coins and refreshes the HUD if one is found.
 */
#include "flight/earning_manager.h"

#include <algorithm>
#include <cmath>

#include "board/game_manager.h"
#include "core/records/item_node_data.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/entry/equipment_manager_extension.h"
#include "flight/earning_display.h"
#include "shell/application_manager.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "pools_audio/sound_manager_extension.h"

namespace pelorin {

void EarningManager::Awake() {
    Singleton::Awake();
    _DataInMining.clear();
    HandleUpdateEarningCoins = EventCallback::Bind<&EarningManager::OnUpdateEarningCoins>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins,
                                                HandleUpdateEarningCoins);
    // Called once by hand so that percentPlus and the multiplied profit are set before the first
    // event arrives.
    OnUpdateEarningCoins({});
}

void EarningManager::GetRealEarning(double& value, int& unit) const {
    // With percentPlus 0.2 and bonuses of 1 and 0.5, 100 becomes 120, then 120 + 120 + 60 = 300.
    value = value + value * percentPlus;
    value = value + value * Contains::MultiRewardCoins + value * Contains::FlightMultiRewardCoins;
    // Tables are checked at load so this cannot happen; were it to, no lap pays not-a-number.
    if (!std::isfinite(value)) {
        Log::Warning("[EarningManager] an earning came out not finite; it counts as 0");
        value = 0;
    }
    Helper::FixUnit(value, unit);
}

void EarningManager::RefreshRealProfit() {
    // Starts again from the raw total, since multiplying the last result would compound the
    // bonuses.
    _RealProfitPerSec = _ProfitPerSec;
    _RealProfitUnit = _ProfitUnit;
    GetRealEarning(_RealProfitPerSec, _RealProfitUnit);
}

void EarningManager::OnUpdateEarningCoins(const std::any&) {
    percentPlus = EquipmentManagerExtension::GetPercents(EquipmentEnums::AbilityId::IncreaseEarnCoins);
    RefreshRealProfit();
    if (IEarningDisplay* display = IEarningDisplay::Find()) display->UpdateTextProfitPerSec();
}

void EarningManager::RegisterData(const ItemNodeData* data) {
    if (!data) return;
    _DataInMining.push_back(data);
    Helper::AddValue(_ProfitPerSec, _ProfitUnit, data->ProfitPerSec, data->ProfitPerSecUnit);
    RefreshRealProfit();
}

void EarningManager::UnRegisterData(const ItemNodeData* data) {
    if (!data) return;
    // Matches by level, not by pointer, and a single entry is erased, so two planes of level 3
    // need two calls. An unlisted level leaves the total as it was.
    auto it = std::find_if(_DataInMining.begin(), _DataInMining.end(),
                           [&](const ItemNodeData* listed) { return listed && listed->Level == data->Level; });
    if (it == _DataInMining.end()) return;
    _DataInMining.erase(it);
    Helper::MinusValue(_ProfitPerSec, _ProfitUnit, data->ProfitPerSec, data->ProfitPerSecUnit, _ProfitPerSec,
                       _ProfitUnit);
    RefreshRealProfit();
}

// Adds the amount as given; the multipliers must already be in it, as PayLap sees to.
void EarningManager::UpdateEarning(double rawCoins, int unit) { SetCoins(rawCoins, unit); }

void EarningManager::SetCoins(double quantity, int unit) {
    Helper::AddValue(PlayerData::Coins, PlayerData::CoinUnit, quantity, unit);
    PlayerData::SaveCoins();
    if (IEarningDisplay* display = IEarningDisplay::Find()) display->UpdateTextCoins(false);
}

std::string EarningManager::GetProfitPerSec() {
    ApplicationManager* app = ApplicationManager::InstanceAwake();
    return app ? app->AppendFromUnit(_RealProfitPerSec, _RealProfitUnit, true) : std::string();
}

// Uses the record's lap time, not the time flown, so a lap that was sped up pays the same: 5 per
// second over 4 seconds is 20 before multipliers.
void EarningManager::PayLap(const ItemNodeData& data) {
    // In double precision: two large single-precision factors must not overflow to infinity.
    double coins = static_cast<double>(data.ProfitPerSec) * static_cast<double>(data.PerCircleTime);
    int unit = data.ProfitPerSecUnit;
    GameManager* board = GameManager::InstanceAwake();
    Vector3 endLine = board ? board->GetPositionEndLine() : Vector3::Zero();
    float r = Engine::Current().GetServices().random.Range(0.25f, 0.5f);
    // Must come before the gold text and the payment, so that the amount shown is the amount paid.
    GetRealEarning(coins, unit);
    if (board) {
        board->ShakeEndLine();
        board->ShakeCoins();
        board->FxExploseGold();
        ApplicationManager* app = ApplicationManager::InstanceAwake();
        board->FxDisplayGold({endLine.x - r, endLine.y, endLine.z},
                             app ? app->AppendFromUnit(coins, unit, false) : std::string());
    }
    UpdateEarning(coins, unit);
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::ExploseGold);
}

}  // namespace pelorin
