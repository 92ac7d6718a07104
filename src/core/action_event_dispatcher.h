#pragma once
// The action event bus: managers announce shared state changes by ActionID.
#include "core/ids/action_enums.h"
#include "core/event_dispatcher.h"

namespace pelorin {

class ActionEventDispatcher : public EventDispatcher<ActionEventDispatcher, ActionEnums::ActionID,
                                                     &ActionEnums::GetActionString> {};

}  // namespace pelorin
