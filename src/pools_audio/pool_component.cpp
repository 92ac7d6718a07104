/*
 * Times an object's return to its pool: enabling starts the wait, and disabling cancels it.
 */
#include "pools_audio/pool_component.h"

#include "pools_audio/pool_extension.h"

namespace pelorin {

namespace {
constexpr float kLeastDuration = 0.01f;
}

void PoolComponent::ReturnPools() { PoolExtension::SetPool(poolID, &GetObject()); }

Routine PoolComponent::DoReturn() {
    co_await WaitForSeconds{duration};
    // Cleared before the return, since SetPool deactivates the object and OnDisable would
    // otherwise stop this routine from inside itself.
    handleCoroutine = {};
    ReturnPools();
}

void PoolComponent::OnEnable() {
    if (duration < kLeastDuration) return;
    if (handleCoroutine.IsValid()) StopRoutine(handleCoroutine);
    handleCoroutine = StartRoutine(DoReturn());
}

void PoolComponent::OnDisable() {
    if (!handleCoroutine.IsValid()) return;
    StopRoutine(handleCoroutine);
    handleCoroutine = {};
}

}  // namespace pelorin
