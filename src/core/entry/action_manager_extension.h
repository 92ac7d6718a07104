#pragma once
// Entry points any component can call without holding the action bus. With no bus in the loaded
// scenes they do nothing and answer null: posts are lost and registrations are not made.
#include <any>

#include "core/action_event_dispatcher.h"

namespace pelorin {

class Component;

class ActionManagerExtension {
public:
    // `component` is the caller's own object; it owns the subscriptions it makes, which end when
    // it is destroyed (a null one makes a subscription that lasts until removed).
    static ActionEventDispatcher* RegisterActionEvent(const Component* component,
                                                      ActionEnums::ActionID actionID,
                                                      const EventCallback& callback);
    static ActionEventDispatcher* RemoveActionEvent(const Component* component,
                                                    ActionEnums::ActionID actionID,
                                                    const EventCallback& callback);
    static ActionEventDispatcher* PostActionEvent(const Component* component,
                                                  ActionEnums::ActionID actionID,
                                                  const std::any& param = {});
};

}  // namespace pelorin
