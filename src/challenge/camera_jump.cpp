#include "challenge/camera_jump.h"

#include "platform/engine.h"

namespace pelorin {

void cameraJump::camera_jump() {
    // A second crash while shaking keeps the rest position: the offset it would read now is
    // only a jump of the first shake.
    if (!cameraJumpDO) positionTemp = GetTransform().LocalPosition();
    cameraJumpDO = true;
    endAt_ = Time::time() + jumpLength;
}

void cameraJump::Update() {
    if (!cameraJumpDO) return;
    double now = Time::time();
    if (now >= endAt_) {
        cameraJumpDO = false;
        jumpDO = true;
        GetTransform().SetLocalPosition(positionTemp);
        return;
    }
    if (!jumpDO && now >= nextJumpAt_) jumpDO = true;
    if (!jumpDO) return;
    Random& random = GetObject().GetEngine().GetServices().random;
    float x = random.Range(-strength, strength), y = random.Range(-strength, strength);
    GetTransform().SetLocalPosition(positionTemp + Vector3{x, y, 0});
    jumpDO = false;
    nextJumpAt_ = now + jumpCD;
}

}  // namespace pelorin
