#include "core/time_manager.h"

namespace pelorin {

TimeManager& TimeManager::RegisterTimeUpdate(const Callback<>& action) {
    HandleOnUpdateTime += action;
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
    HandleOnUpdateTime.Invoke();
}

void TimeManager::OnUpdateTimes() {
    _CurrentTime += Time::deltaTime();
}

}  // namespace pelorin
