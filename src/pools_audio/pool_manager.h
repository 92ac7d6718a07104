#pragma once
// Holds the idle objects of every pool of the scene, deactivated, and hands them out oldest first.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class PoolRegister;

class PoolManager : public Singleton<PoolManager> {
public:
    // Pool key -> idle objects in the order they were given back. The scene owns the objects.
    std::unordered_map<std::string, std::deque<Ref<SceneObject>>> poolSaver;
    // Registers in order of announcement, each once.
    std::vector<Ref<PoolRegister>> poolRegister;
    std::int32_t m_Length = 0;

    PoolManager& SetPools(PoolEnums::PoolId poolID, SceneObject* object);
    SceneObject* GetPools(PoolEnums::PoolId poolID, bool IsEnable);
    SceneObject* InstancePool(PoolEnums::PoolId poolID);
    PoolManager& RegisterPoolExtension(PoolRegister* poolRegisterItem);
    PoolManager& RemovePoolExtension(PoolRegister* poolRegisterItem);
    PoolManager& RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy);
    PoolManager& SetPoolsFalse(PoolEnums::PoolId poolID);
};

}  // namespace pelorin
