/*
 * Runs the registered callbacks once per Update. Start registers the manager's own clock in the
 * same list, so _CurrentTime advances as one of those callbacks.
 */
#include "core/time_manager.h"

namespace pelorin {

TimeManager& TimeManager::RegisterTimeUpdate(const Callback<>& action, const Object* owner) {
    HandleOnUpdateTime += action.OwnedBy(owner);
    return *this;
}

TimeManager& TimeManager::UnregisterTimeUpdate(const Callback<>& action) {
    HandleOnUpdateTime -= action;
    return *this;
}

void TimeManager::Start() {
    RegisterTimeUpdate(Callback<>::Bind<&TimeManager::OnUpdateTimes>(this));
}

void TimeManager::Update() {
    // Pruned before Invoke, so entries dropped here no longer run this frame.
    HandleOnUpdateTime = HandleOnUpdateTime.Pruned();
    HandleOnUpdateTime.Invoke();
}

void TimeManager::OnUpdateTimes() {
    _CurrentTime += Time::deltaTime();
}

}  // namespace pelorin
