/*
 * Keeps a row per ability with its owned level and fraction, and answers level, purchase and
 * fraction queries from those rows. Awake builds them with zeros and installs the fraction query
 * for other modules; Start then fills them from the preferences and the data table, so answers
 * given before Start show nothing owned. SetAbility changes one row, saves it and announces the
 * new earning. The fractions of the two timed bonuses bypass the rows.
 */
#include "economy/equipment_manager.h"

#include <string>

#include "core/entry/action_manager_extension.h"
#include "core/entry/equipment_manager_extension.h"
#include "core/records/equipment_group_data.h"
#include "platform/engine.h"
#include "platform/preferences.h"

namespace pelorin {

using AbilityId = EquipmentEnums::AbilityId;

void EquipmentManager::Awake() {
    Singleton::Awake();
    // A second instance stops here, so it does not replace the installed entry.
    if (Instance.Get() != this) return;
    Init();
    entry_ = EquipmentManagerExtension::Entry::Install(
        {.GetPercents = [this](AbilityId id) { return GetPercents(id); }});
}

// The tables are set by the scene after the component wakes.
void EquipmentManager::Start() { Load(); }

void EquipmentManager::Init() {
    _EquipmentProperties.clear();
    // Starts at 1, so the ability value 0 gets no row and Find returns null for it.
    for (int i = 1; i < EquipmentEnums::GetLength(); ++i)
        _EquipmentProperties.push_back({static_cast<AbilityId>(i), 0, 0});
}

void EquipmentManager::Load() {
    Preferences& store = *Engine::Current().GetServices().preferences;
    for (EquipmentProperty& p : _EquipmentProperties) {
        std::int64_t saved = store.GetInt(std::string(EquipmentEnums::GetKey(p.id)), 0);
        // The range check comes before the cast, so a damaged value cannot overflow int: -3 and
        // 2000000 both load as level 0.
        p.level = saved < 0 || saved > 1'000'000 ? 0 : static_cast<int>(saved);
        const EquipmentData* d = _EquipmentData ? _EquipmentData->GetDataItemWithLevelAndID(p.level, p.id) : nullptr;
        p.percent = d ? d->Value : 0;
    }
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateDiscountBuy);
}

void EquipmentManager::Save(AbilityId id, int level) {
    Engine::Current().GetServices().preferences->SetInt(std::string(EquipmentEnums::GetKey(id)), level);
}

void EquipmentManager::SetAbility(AbilityId id, int level) {
    EquipmentProperty* p = Find(id);
    if (!p) return;
    p->level = level;
    const EquipmentData* d = _EquipmentData ? _EquipmentData->GetDataItemWithLevelAndID(level, id) : nullptr;
    if (!d) {
        p->percent = 0;
        return;
    }
    p->percent = d->Value;
    Save(id, level);
    ActionManagerExtension::PostActionEvent(this, ActionEnums::ActionID::UpdateEarningCoins);
}

float EquipmentManager::GetPercents(AbilityId id) const {
    if (id == AbilityId::MultiRewardCoins) return _EquipmentMultiRewardCoins ? _EquipmentMultiRewardCoins->Value : 0;
    // A fixed fraction of 1 doubles the reward, since users of the fraction add 1 to it.
    if (id == AbilityId::FlightMultiRewardCoins) return 1.0f;
    const EquipmentProperty* p = Find(id);
    return p ? p->percent : 0;
}

int EquipmentManager::GetLevel(AbilityId id) const {
    const EquipmentProperty* p = Find(id);
    return p ? p->level : 0;
}

bool EquipmentManager::IsBuyCompleted(AbilityId id, int level) const {
    const EquipmentProperty* p = Find(id);
    return p && p->level >= level;
}

bool EquipmentManager::IsUnlockedToBuy(AbilityId id, int level) const {
    const EquipmentProperty* p = Find(id);
    // With level 2 owned, levels up to 3 pass and level 4 does not; an ability without a row never
    // passes.
    return p && p->level + 1 >= level;
}

EquipmentManager::EquipmentProperty* EquipmentManager::Find(AbilityId id) {
    for (EquipmentProperty& p : _EquipmentProperties)
        if (p.id == id) return &p;
    return nullptr;
}

const EquipmentManager::EquipmentProperty* EquipmentManager::Find(AbilityId id) const {
    for (const EquipmentProperty& p : _EquipmentProperties)
        if (p.id == id) return &p;
    return nullptr;
}

}  // namespace pelorin
