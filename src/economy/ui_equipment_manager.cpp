/*
 * Draws the ability icons with their factors and keeps the two timed coin bonuses in step with
 * their saved times. Each refresh works out the seconds left, publishes the extra reward in
 * Contains, shows or hides the bonus icon and glow, and starts a wait that refreshes again when
 * the time is up. Events carrying an ability's key text trigger the same refreshes, so a newly
 * started or extended bonus takes the same path as one found at scene start.
 */
#include "economy/ui_equipment_manager.h"

#include <cstdio>

#include "core/contains.h"
#include "core/entry/action_manager_extension.h"
#include "core/entry/equipment_manager_extension.h"
#include "core/records/equipment_icon_data.h"
#include "economy/coin_bonus_window.h"
#include "persistence/player_data.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pelorin {

using AbilityId = EquipmentEnums::AbilityId;

// Init comes first because the refreshes look up icons in the maps it fills. The coin bonus is
// refreshed before the flight bonus, which reads the extra reward the former publishes.
void UIEquipmentManager::Start() {
    Init();
    RefreshStatusEquipments();
    RefreshStatusFlightEquipments();
    RegisterAction();
}

void UIEquipmentManager::OnDestroy() {
    UnRegisterAction();
    Singleton::OnDestroy();
}

std::string UIEquipmentManager::FactorText(AbilityId id) {
    char text[32];
    // The stored fraction is what comes on top of 1: 0.25 reads x1.25, and an ability with nothing
    // owned reads x1.00.
    std::snprintf(text, sizeof text, "x%.2f", EquipmentManagerExtension::GetPercents(id) + 1);
    return text;
}

void UIEquipmentManager::Init() {
    SceneObject* grid = _EquipmentTransformGrid.Get();
    if (!EquipmentIconData || !grid || !_IconTemplate) return;
    for (int index = 0; index < EquipmentIconData->GetSize(); ++index) {
        AbilityId id = EquipmentIconData->GetId(index);
        std::string key(EquipmentEnums::GetKey(id));
        Text* text = nullptr;
        SceneObject* icon = _IconTemplate(grid, EquipmentIconData->GetIcon(id), text);
        if (!icon) continue;
        // Placed by table index: 0, 70, 140 at the default distance. An icon the template fails to
        // build leaves its place empty instead of moving the later ones up.
        if (auto* rect = icon->GetComponent<RectTransform>()) rect->SetAnchoredPosition({index * _OffSetDistance, 0});
        if (text) text->text = FactorText(id);
        _IconTransform[key] = icon;
        // The text may be null when the template has none; it is stored all the same, and the
        // update checks it.
        _IconText[key] = text;
    }
}

void UIEquipmentManager::UpdateStateValueEquipments(const std::string& key) {
    auto it = _IconText.find(key);
    if (it == _IconText.end()) return;
    if (Text* text = it->second.Get()) text->text = FactorText(EquipmentEnums::GetId(key));
}

void UIEquipmentManager::SetStateEquipmentIcon(AbilityId id, bool state) {
    auto it = _IconTransform.find(std::string(EquipmentEnums::GetKey(id)));
    if (it == _IconTransform.end()) return;
    SceneObject* icon = it->second.Get();
    if (icon && icon->ActiveSelf() != state) icon->SetActive(state);
}

void UIEquipmentManager::RefreshStatusEquipments() {
    int remaining = CoinBonusWindow::Remaining(PlayerData::_LastTimeMultiRewardCoins,
                                               PlayerData::TotalTimeMultiRewardCoins);
    // The earlier wait is dropped before a new one starts; otherwise an extended bonus would have
    // two waits running, and the handle could stop just the newer.
    StopRoutine(_HandleMultiReward);
    _HandleMultiReward = {};
    if (remaining > 0) {
        // Waits one second more than the whole seconds left, 31 for 30, so that the refresh at the
        // end does not come just before the time is up and find a rest.
        _HandleMultiReward = StartRoutine(EndMultiReward(remaining + 1));
    } else if (PlayerData::TotalTimeMultiRewardCoins != 0) {
        // An ended bonus has its length cleared and saved once; later refreshes find 0 and skip
        // the write.
        PlayerData::TotalTimeMultiRewardCoins = 0;
        PlayerData::SaveTotalTimeMultiRewardCoins();
    }
    float multiplier = EquipmentManagerExtension::GetPercents(AbilityId::MultiRewardCoins) + 1;
    // Earning reads this value, so it drops to 0 as soon as a refresh finds the time used up.
    Contains::MultiRewardCoins =
        remaining > 0 && PlayerData::TotalTimeMultiRewardCoins >= 1 ? CoinBonusWindow::ExtraOf(multiplier) : 0;
    if (SceneObject* fx = FxMultiCoins.Get()) fx->SetActive(remaining > 0);
    SetStateEquipmentIcon(AbilityId::MultiRewardCoins, remaining > 0);
}

void UIEquipmentManager::RefreshStatusFlightEquipments() {
    int remaining = CoinBonusWindow::Remaining(PlayerData::_LastTimeFlightMultiRewardCoins,
                                               PlayerData::TotalTimeFlightMultiRewardCoins);
    // Follows the same steps as the coin bonus with its own time, handle and reward, so both can
    // run at once.
    StopRoutine(_HandleFlightMultiReward);
    _HandleFlightMultiReward = {};
    if (remaining > 0) {
        _HandleFlightMultiReward = StartRoutine(EndFlightMultiReward(remaining + 1));
    } else if (PlayerData::TotalTimeFlightMultiRewardCoins != 0) {
        PlayerData::TotalTimeFlightMultiRewardCoins = 0;
        PlayerData::SaveTotalTimeFlightMultiRewardCoins();
    }
    float multiplier = EquipmentManagerExtension::GetPercents(AbilityId::FlightMultiRewardCoins) + 1;
    Contains::FlightMultiRewardCoins = remaining > 0 && PlayerData::TotalTimeFlightMultiRewardCoins >= 1
                                           ? CoinBonusWindow::ExtraOf(multiplier)
                                           : 0;
    // Both bonuses share the glow; the coin bonus keeps it while it runs.
    bool coinBonus = Contains::MultiRewardCoins > 0;
    if (SceneObject* fx = FxMultiCoins.Get()) fx->SetActive(remaining > 0 || coinBonus);
    SetStateEquipmentIcon(AbilityId::FlightMultiRewardCoins, remaining > 0);
}

Routine UIEquipmentManager::EndMultiReward(int seconds) {
    co_await WaitForSeconds{static_cast<float>(seconds)};
    // The handle is cleared before the refresh, because the refresh stops whatever the handle
    // names, and here that would be this very routine.
    _HandleMultiReward = {};
    RefreshStatusEquipments();
    // Posted after the refresh, so that listeners recalculate with the reward already back at 0 or
    // renewed.
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

Routine UIEquipmentManager::EndFlightMultiReward(int seconds) {
    co_await WaitForSeconds{static_cast<float>(seconds)};
    _HandleFlightMultiReward = {};
    RefreshStatusFlightEquipments();
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

void UIEquipmentManager::OnRefreshUIEquipment(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing. The parameter
    // must hold a std::string; a plain character pointer would be ignored.
    const auto* key = std::any_cast<std::string>(&param);
    if (!key || key->empty()) return;
    UpdateStateValueEquipments(*key);
    RefreshStatusEquipments();
}

void UIEquipmentManager::OnRefreshUIFlight(const std::any& param) {
    const auto* key = std::any_cast<std::string>(&param);
    if (!key || key->empty()) return;
    UpdateStateValueEquipments(*key);
    RefreshStatusFlightEquipments();
}

void UIEquipmentManager::RegisterAction() {
    // The callbacks are kept as members because removal has to pass the same ones that were
    // registered.
    HandleRefreshUIEquipments = EventCallback::Bind<&UIEquipmentManager::OnRefreshUIEquipment>(this);
    HandleRefreshUIFlight = EventCallback::Bind<&UIEquipmentManager::OnRefreshUIFlight>(this);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                                HandleRefreshUIEquipments);
    ActionManagerExtension::RegisterActionEvent(this, ActionEnums::ActionID::RefreshUIFlight, HandleRefreshUIFlight);
}

void UIEquipmentManager::UnRegisterAction() {
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUIEquipments,
                                              HandleRefreshUIEquipments);
    ActionManagerExtension::RemoveActionEvent(this, ActionEnums::ActionID::RefreshUIFlight, HandleRefreshUIFlight);
}

}  // namespace pelorin
