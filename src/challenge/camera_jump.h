#pragma once
// The crash shake of the challenge camera: for jumpLength seconds the camera jumps to a new
// random offset round its rest position every jumpCD seconds, then goes back to rest.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class cameraJump : public Component {
public:
    float jumpCD = 0.01f;
    bool jumpDO = true;
    float jumpLength = 0.5f;
    bool cameraJumpDO = false;
    Vector3 positionTemp;
    float strength = 0.1f;

    void camera_jump();
    void Update() override;

private:
    double endAt_ = 0, nextJumpAt_ = 0;
};

}  // namespace pelorin
