#pragma once
// Fills pools from templates when it is created, makes more on demand when allowed, and forgets
// its pools when it is destroyed.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class PoolRegister : public Component {
public:
    struct PoolData {
        PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
        Template poolPrefab;
        std::int32_t quantity = 0;
        bool IsExpand = false;
    };

    std::vector<PoolData> poolData;

    // Preload: every entry's clones go straight into their pool, then the register announces itself.
    void InstancePool();
    // A fresh clone for the pool, or null when the first entry for it may not expand.
    SceneObject* InstancePool(PoolEnums::PoolId poolID);
    void RemovePoolKey();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pelorin
