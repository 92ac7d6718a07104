#pragma once
// Entry point into the equipment abilities for earning and the timed bonuses. Until an equipment
// manager installs its hook, no ability is owned: every fraction is 0.
#include <functional>

#include "core/entry/entry_point.h"
#include "core/ids/equipment_enums.h"

namespace pelorin {

class EquipmentManagerExtension {
public:
    // Installed by the equipment manager while it exists.
    struct Hooks {
        static constexpr const char* Name = "EquipmentManager";
        std::function<float(EquipmentEnums::AbilityId)> GetPercents{};
    };
    using Entry = EntryPoint<Hooks>;

    // The ability's current fraction (0.1 adds 10 %).
    static float GetPercents(EquipmentEnums::AbilityId id);
};

}  // namespace pelorin
