/*
 * Asks the installed hook for an ability's fraction, with zero as fallback.
 */
#include "core/entry/equipment_manager_extension.h"

namespace pelorin {

float EquipmentManagerExtension::GetPercents(EquipmentEnums::AbilityId id) {
    return Entry::Call(&Hooks::GetPercents, 0.0f, id);
}

}  // namespace pelorin
