#pragma once
// Entry point into the equipment abilities for earning and the timed bonuses. Until an equipment
// manager installs its hook, no ability is owned: every fraction is 0.
#include <functional>

#include "core/ids/equipment_enums.h"

namespace pelorin {

class EquipmentManagerExtension {
public:
    struct Hooks {
        std::function<float(EquipmentEnums::AbilityId)> GetPercents;
    };
    static Hooks hooks;

    // The ability's current fraction (0.1 adds 10 %).
    static float GetPercents(EquipmentEnums::AbilityId id);
};

}  // namespace pelorin
