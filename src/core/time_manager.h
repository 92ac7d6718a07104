#pragma once
// Broadcasts a per-frame tick to the few components that need one, and keeps the game time
// accumulated since it started.
#include "core/multicast_callback.h"
#include "core/singleton.h"

namespace pelorin {

class TimeManager : public Singleton<TimeManager> {
public:
    MulticastCallback<> HandleOnUpdateTime;
    float _CurrentTime = 0;  // seconds of game time since the manager started

    // A tick bound to a component's method (or given an `owner`) ends with that component.
    TimeManager& RegisterTimeUpdate(const Callback<>& action, const Object* owner = nullptr);
    // Removes the last occurrence of `action`.
    TimeManager& UnregisterTimeUpdate(const Callback<>& action);

    void Start() override;
    void Update() override;

private:
    void OnUpdateTimes();
};

}  // namespace pelorin
