#pragma once
// The four abilities: owned levels of the two bought in the shop (saved under their key texts)
// and their fractions, and the factors of the two timed bonuses.
#include <vector>

#include "core/entry/entry_point.h"
#include "core/ids/equipment_enums.h"
#include "core/singleton.h"

namespace pelorin {

class EquipmentData;
class EquipmentGroupData;

class EquipmentManager : public Singleton<EquipmentManager> {
public:
    struct EquipmentProperty {
        EquipmentEnums::AbilityId id = EquipmentEnums::AbilityId::None;
        float percent = 0;
        int level = 0;  // 0: none owned
    };

    const EquipmentGroupData* _EquipmentData = nullptr;
    const EquipmentData* _EquipmentMultiRewardCoins = nullptr;  // factor of the timed coin bonus
    std::vector<EquipmentProperty> _EquipmentProperties;

    void Init();
    // Reads the owned levels; earning and the shop re-read their fractions.
    void Load();
    void Save(EquipmentEnums::AbilityId id, int level);
    void SetAbility(EquipmentEnums::AbilityId id, int level);
    float GetPercents(EquipmentEnums::AbilityId id) const;
    int GetLevel(EquipmentEnums::AbilityId id) const;
    bool IsBuyCompleted(EquipmentEnums::AbilityId id, int level) const;
    // The level before it is owned.
    bool IsUnlockedToBuy(EquipmentEnums::AbilityId id, int level) const;

    void Awake() override;
    void Start() override;

private:
    EquipmentProperty* Find(EquipmentEnums::AbilityId id);
    const EquipmentProperty* Find(EquipmentEnums::AbilityId id) const;
    EntryToken entry_;
};

}  // namespace pelorin
