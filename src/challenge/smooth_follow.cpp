/*
 * Start records the signed z offset from the target and LateUpdate reapplies it: an object at -5
 * behind a target at 0 sits at 25 when the target reaches 30. Without a target, or after over(),
 * it stays put.
 */
#include "challenge/smooth_follow.h"

#include "platform/scene_object.h"

namespace pelorin {

void smoothFollow::Start() {
    beginDO = true;
    if (SceneObject* t = target.Get()) dist = GetTransform().Position().z - t->GetTransform().Position().z;
}

void smoothFollow::LateUpdate() {
    SceneObject* t = target.Get();
    if (!t || !beginDO || gameOverDO) return;
    Vector3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x, p.y, t->GetTransform().Position().z + dist});
}

}  // namespace pelorin
