/*
 * Forwards register, remove and post calls to the one MissionEventDispatcher instance once it is
 * known to be awake, and answers that dispatcher's address. It mirrors the action bus entry
 * points, with mission IDs as the keys.
 */
#include "core/entry/mission_manager_extension.h"

#include "platform/component.h"

namespace pelorin {

MissionEventDispatcher* MissionManagerExtension::RegisterActionEvent(
    const Component* caller, MissionEnums::MissionId missionId, const EventCallback& listener) {
    if (!MissionEventDispatcher::InstanceAwake()) return nullptr;
    // The dispatcher takes the listener before its owner, the reverse of this method's order.
    return &MissionEventDispatcher::Instance->RegisterEvent(missionId, listener, caller);
}

MissionEventDispatcher* MissionManagerExtension::RemoveActionEvent(
    const Component*, MissionEnums::MissionId missionId, const EventCallback& listener) {
    if (!MissionEventDispatcher::InstanceAwake()) return nullptr;
    // The caller is not used here, so removal goes by ID and listener.
    return &MissionEventDispatcher::Instance->RemoveEvent(missionId, listener);
}

MissionEventDispatcher* MissionManagerExtension::PostActionEvent(const Component*,
                                                                 MissionEnums::MissionId missionId,
                                                                 const std::any& argument) {
    if (!MissionEventDispatcher::InstanceAwake()) return nullptr;
    return &MissionEventDispatcher::Instance->PostEvent(missionId, argument);
}

}  // namespace pelorin
