/*
 * Fills the pools on Awake with clones made under its own object, and only then announces itself
 * as a source of more. On destruction it withdraws first, so the manager can't ask it for clones
 * while its pools are being removed.
 */
#include "pools_audio/pool_register.h"

#include "pools_audio/pool_extension.h"

namespace pelorin {

void PoolRegister::Awake() { InstancePool(); }

void PoolRegister::OnDestroy() { RemovePoolKey(); }

void PoolRegister::InstancePool() {
    auto entries = poolData;  // a clone's set-up must not invalidate the walk
    for (auto& entry : entries) {
        for (std::int32_t i = 0; i < entry.quantity; ++i) {
            SceneObject* clone = Instantiate(entry.poolPrefab, &GetObject());
            PoolExtension::SetPool(entry.poolID, clone);
        }
    }
    PoolExtension::RegisterPoolExtension(this);
}

SceneObject* PoolRegister::InstancePool(PoolEnums::PoolId poolID) {
    for (auto& entry : poolData) {
        if (entry.poolID != poolID) continue;
        if (!entry.IsExpand) return nullptr;
        // Copied out of the entry, because a clone's set-up may change poolData while Instantiate
        // is still using the template.
        Template prefab = entry.poolPrefab;
        return Instantiate(prefab, &GetObject());
    }
    return nullptr;
}

void PoolRegister::RemovePoolKey() {
    PoolExtension::RemoverPoolExtension(this);
    auto entries = poolData;
    for (auto& entry : entries) PoolExtension::RemovePoolKeyExtension(entry.poolID);
}

}  // namespace pelorin
