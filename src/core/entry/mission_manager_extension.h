#pragma once
// Entry points for the mission bus that do nothing and answer null when no bus exists.
#include <any>

#include "core/mission_event_dispatcher.h"

namespace pelorin {

class Component;

class MissionManagerExtension {
public:
    // `caller` is the caller's own object and owns the listeners it registers (see the action bus).
    static MissionEventDispatcher* RegisterActionEvent(const Component* caller,
                                                       MissionEnums::MissionId missionId,
                                                       const EventCallback& listener);
    static MissionEventDispatcher* RemoveActionEvent(const Component* caller,
                                                     MissionEnums::MissionId missionId,
                                                     const EventCallback& listener);
    static MissionEventDispatcher* PostActionEvent(const Component* caller,
                                                   MissionEnums::MissionId missionId,
                                                   const std::any& argument = {});
};

}  // namespace pelorin
