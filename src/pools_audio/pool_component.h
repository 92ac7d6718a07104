#pragma once
// On a pooled object: gives the object back to its pool, by hand or by itself a while after it
// was shown.
#include "platform/engine.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class PoolComponent : public Component {
public:
    PoolEnums::PoolId poolID = PoolEnums::PoolId::None;
    // Seconds after activation until the object goes back by itself; below 0.01 it never does.
    float duration = 0.0f;
    RoutineHandle handleCoroutine;

    void ReturnPools();
    Routine DoReturn();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pelorin
