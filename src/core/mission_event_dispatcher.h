#pragma once
// The mission progress bus, built like the action bus but keyed by mission kind.
#include "core/event_dispatcher.h"
#include "core/ids/mission_enums.h"

namespace pelorin {

class MissionEventDispatcher
    : public EventDispatcher<MissionEventDispatcher, MissionEnums::MissionId,
                             &MissionEnums::GetKey> {};

}  // namespace pelorin
