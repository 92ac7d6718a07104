#include "core/entry/equipment_manager_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

EquipmentManagerExtension::Hooks EquipmentManagerExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { EquipmentManagerExtension::hooks = {}; }), true);
}

float EquipmentManagerExtension::GetPercents(EquipmentEnums::AbilityId id) {
    (void)resetRegistered;
    return hooks.GetPercents ? hooks.GetPercents(id) : 0.0f;
}

}  // namespace pelorin
