#pragma once
// Entry points to the scene's pools that every feature uses; safe in a scene without a pool
// manager.
#include "core/ids/pool_enums.h"

namespace pelorin {

class PoolManager;
class PoolRegister;
class SceneObject;

struct PoolExtension {
    // Each returns the manager it forwarded to, or null (doing nothing) when there is none.
    static PoolManager* SetPool(PoolEnums::PoolId poolID, SceneObject* object);
    // Null when the pool is dry and cannot grow, or when the scene has no pool manager.
    static SceneObject* GetPool(PoolEnums::PoolId poolID, bool IsEnable);
    static PoolManager* RegisterPoolExtension(PoolRegister* poolRegister);
    static PoolManager* RemoverPoolExtension(PoolRegister* poolRegister);
    static PoolManager* RemovePoolKeyExtension(PoolEnums::PoolId poolID);
    static PoolManager* DisablePoolKeyExtension(PoolEnums::PoolId poolID);
};

}  // namespace pelorin
