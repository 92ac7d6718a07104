#include "challenge/camera_rotate.h"

#include "platform/engine.h"
#include "platform/mathf.h"

namespace pelorin {

void cameraRotate::Start() {
    player = GetObject().GetEngine().FindWithTag("player");
    if (SceneObject* runner = player.Get()) dist = GetTransform().Position().z - runner->GetTransform().Position().z;
}

// After the runner has moved this frame, so the rig never trails a frame behind.
void cameraRotate::LateUpdate() {
    SceneObject* runner = player.Get();
    if (!runner) return;
    Transform& t = GetTransform();
    Vector3 own = t.EulerAngles();
    float target = runner->GetTransform().EulerAngles().z;
    float z = Mathf::SmoothDampAngle(own.z, target, zVelocity, smooth, Time::deltaTime());
    t.SetEulerAngles({own.x, own.y, z});
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, runner->GetTransform().Position().z + dist});
}

}  // namespace pelorin
