#pragma once
// Keeps an object at its starting z distance from a target, moving along z only.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class smoothFollow : public Component {
public:
    Ref<SceneObject> target;
    bool beginDO = false;
    float dist = 0;
    bool gameOverDO = false;

    void begin() { beginDO = true; }
    void over() { gameOverDO = true; }
    void Start() override;
    void LateUpdate() override;
};

}  // namespace pelorin
