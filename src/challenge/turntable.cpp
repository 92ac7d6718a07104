/*
 * Resets the angle on enabling, then adds a frame-time turn in each Update.
 */
#include "challenge/turntable.h"

#include "platform/engine.h"

namespace pelorin {

void turntable::OnEnable() { GetTransform().SetLocalEulerAngles({0, startAngle, 0}); }

void turntable::Update() {
    Transform& t = GetTransform();
    // The turn is multiplied on the left, so it goes about the parent's y axis even if the model
    // is tilted.
    t.SetLocalRotation(Quaternion::AngleAxis(degreesPerSecond * Time::deltaTime(), {0, 1, 0}) * t.LocalRotation());
}

}  // namespace pelorin
