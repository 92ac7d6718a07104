/*
 * Looks up the scene's pool manager on each call and forwards to it, so no pointer to it is kept
 * here between scenes. The manager comes back for chaining, but it may be null, so check it before
 * chaining.
 */
#include "pools_audio/pool_extension.h"

#include "pools_audio/pool_manager.h"

namespace pelorin {

PoolManager* PoolExtension::SetPool(PoolEnums::PoolId poolID, SceneObject* object) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return &manager->SetPools(poolID, object);
}

SceneObject* PoolExtension::GetPool(PoolEnums::PoolId poolID, bool IsEnable) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return manager->GetPools(poolID, IsEnable);
}

PoolManager* PoolExtension::RegisterPoolExtension(PoolRegister* poolRegister) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return &manager->RegisterPoolExtension(poolRegister);
}

PoolManager* PoolExtension::RemoverPoolExtension(PoolRegister* poolRegister) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return &manager->RemovePoolExtension(poolRegister);
}

// Passes true, so the idle objects are destroyed with the key. Objects handed out at that moment
// are no longer listed and survive.
PoolManager* PoolExtension::RemovePoolKeyExtension(PoolEnums::PoolId poolID) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return &manager->RemovePoolKeys(poolID, true);
}

PoolManager* PoolExtension::DisablePoolKeyExtension(PoolEnums::PoolId poolID) {
    PoolManager* manager = PoolManager::InstanceAwake();
    if (!manager) return nullptr;
    return &manager->SetPoolsFalse(poolID);
}

}  // namespace pelorin
