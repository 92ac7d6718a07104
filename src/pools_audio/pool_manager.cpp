/*
 * Keeps idle objects in one queue per pool key: SetPools deactivates an object and appends it,
 * GetPools takes from the front and falls back to the registers for a new clone. An object handed
 * out is not tracked until someone gives it back. Registers are asked in the order they announced
 * themselves, and the first to produce a clone wins.
 */
#include "pools_audio/pool_manager.h"

#include <algorithm>

#include "pools_audio/pool_register.h"

namespace pelorin {

// An empty key, a null object or a destroyed one changes nothing, so in those cases an active
// object stays active.
PoolManager& PoolManager::SetPools(PoolEnums::PoolId poolID, SceneObject* object) {
    const std::string& key = PoolEnums::GetPoolKey(poolID);
    if (key.empty() || !object || object->IsDestroyed()) return *this;
    auto it = poolSaver.find(key);
    if (it == poolSaver.end()) {
        poolSaver.emplace(key, std::deque<Ref<SceneObject>>{Ref<SceneObject>(object)});
    } else {
        auto& list = it->second;
        // Giving back an object twice must not list it twice, or two later GetPools calls would
        // hand the same object to two users.
        bool held = std::any_of(list.begin(), list.end(),
                                [object](const Ref<SceneObject>& o) { return o.Get() == object; });
        if (!held) list.emplace_back(object);
    }
    if (object->ActiveSelf()) object->SetActive(false);
    return *this;
}

SceneObject* PoolManager::GetPools(PoolEnums::PoolId poolID, bool IsEnable) {
    const std::string& key = PoolEnums::GetPoolKey(poolID);
    if (key.empty()) return nullptr;
    SceneObject* object = nullptr;
    auto it = poolSaver.find(key);
    if (it != poolSaver.end() && !it->second.empty()) {
        // An entry whose object is gone counts as an empty pool, as a null one would.
        object = it->second.front().Get();
        it->second.pop_front();
    }
    // Reached for an unknown key, an empty queue or a dead entry. The clone goes straight to the
    // caller and enters the queue only when it is returned.
    if (!object) object = InstancePool(poolID);
    if (!object) return nullptr;
    if (object->ActiveSelf() != IsEnable) object->SetActive(IsEnable);
    return object;
}

SceneObject* PoolManager::InstancePool(PoolEnums::PoolId poolID) {
    auto registers = poolRegister;  // a clone's set-up may announce or withdraw registers
    for (auto& r : registers) {
        PoolRegister* item = r.Get();
        if (!item) continue;
        if (SceneObject* clone = item->InstancePool(poolID)) return clone;
    }
    return nullptr;
}

PoolManager& PoolManager::RegisterPoolExtension(PoolRegister* poolRegisterItem) {
    if (!poolRegisterItem) return *this;
    auto it = std::find_if(poolRegister.begin(), poolRegister.end(),
                           [poolRegisterItem](const Ref<PoolRegister>& r) { return r.Get() == poolRegisterItem; });
    if (it == poolRegister.end()) {
        poolRegister.emplace_back(poolRegisterItem);
        // m_Length moves together with the vector; keep both changes inside the duplicate check.
        ++m_Length;
    }
    return *this;
}

PoolManager& PoolManager::RemovePoolExtension(PoolRegister* poolRegisterItem) {
    if (!poolRegisterItem) return *this;
    auto it = std::find_if(poolRegister.begin(), poolRegister.end(),
                           [poolRegisterItem](const Ref<PoolRegister>& r) { return r.Get() == poolRegisterItem; });
    if (it != poolRegister.end()) {
        poolRegister.erase(it);
        --m_Length;
    }
    return *this;
}

// With IsDestroy false the objects are only forgotten: they stay in the scene, deactivated or not,
// and a later GetPools starts from an empty pool.
PoolManager& PoolManager::RemovePoolKeys(PoolEnums::PoolId poolID, bool IsDestroy) {
    const std::string& key = PoolEnums::GetPoolKey(poolID);
    auto it = poolSaver.find(key);
    if (it == poolSaver.end()) return *this;
    if (IsDestroy)
        for (auto& o : it->second)
            if (SceneObject* object = o.Get()) Destroy(object);
    poolSaver.erase(it);
    return *this;
}

// Touches idle entries only and leaves them queued, so they can still be handed out.
PoolManager& PoolManager::SetPoolsFalse(PoolEnums::PoolId poolID) {
    auto it = poolSaver.find(PoolEnums::GetPoolKey(poolID));
    if (it == poolSaver.end()) return *this;
    for (auto& o : it->second)
        if (SceneObject* object = o.Get()) object->SetActive(false);
    return *this;
}

}  // namespace pelorin
