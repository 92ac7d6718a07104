#pragma once
// The challenge camera rig: follows the runner along z at its starting distance and rolls after
// it, eased, the short way round.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class cameraRotate : public Component {
public:
    Ref<SceneObject> player;
    float smooth = 0.3f;
    float zVelocity = 0;
    float dist = 0;

    void Start() override;
    void LateUpdate() override;
};

}  // namespace pelorin
