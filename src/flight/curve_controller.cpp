/*
 * Start seeds the bend and its targets and launches two endless routines that only flip the sign
 * of a target. Update eases the current bend toward the target of the moment, publishes it to the
 * shaders and turns the camera toward the matching roll. The routines and Update meet only in
 * TargetX and TargetY, so a flip shows as a slow swing, not a jump.
 */
#include "flight/curve_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/shader_globals.h"
#include "platform/transform.h"

namespace pelorin {

namespace {

// Normalised linear interpolation, taking the short way round.
Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negative are the same rotation, so a negative dot flips b to blend over
    // the shorter arc.
    float s = dot < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                 a.w + (s * b.w - a.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0) return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

}  // namespace

void CurveController::SetShaderValues(bool withDistance) {
    ShaderGlobals& globals = Engine::Current().System<ShaderGlobals>();
    globals.SetGlobalFloat("_CurvatureX", CurveX);
    globals.SetGlobalFloat("_CurvatureY", CurveY);
    if (withDistance) globals.SetGlobalFloat("_Dist", Distance);
}

Routine CurveController::Repeat(float seconds, void (CurveController::*swing)()) {
    for (;;) {
        co_await WaitForSeconds{seconds};
        (this->*swing)();
    }
}

void CurveController::Start() {
    Camera* camera = Camera::Main();
    camera_ = camera;
    camTrans = camera ? &camera->GetTransform() : nullptr;
    CurveX = TargetX = startX;
    CurveY = TargetY = startY;
    SetShaderValues(false);
    TargetX = EndX;
    TargetY = -EndY;
    // A period of 0 would swing every frame for ever in one frame's wait; such a bend stays put.
    if (TimeToChange > 0) {
        StartRoutine(Repeat(4 * TimeToChange, &CurveController::XCurve));
        StartRoutine(Repeat(TimeToChange, &CurveController::YCurve));
    }
    if (camTrans) {
        Vector3 e = camTrans->LocalEulerAngles();
        camTrans->SetLocalEulerAngles({e.x, e.y, CurveX * CameraRollPerCurve});
    }
}

void CurveController::Update() {
    if (!canUpdate) return;
    float dt = Time::deltaTime();
    // Each frame closes a share of the remaining gap: speed 1 at 0.02 s closes 2%. The clamp stops
    // a long frame from overshooting.
    CurveX = Lerp(CurveX, TargetX, std::clamp(SpeedToChange * dt, 0.0f, 1.0f));
    CurveY = Lerp(CurveY, TargetY, std::clamp(SpeedToChange * dt, 0.0f, 1.0f));
    SetShaderValues(true);
    // camTrans is a raw pointer, so it is dropped once the camera that owns it is gone.
    if (!camera_.Get()) camTrans = nullptr;
    if (!camTrans) return;
    Vector3 e = camTrans->LocalEulerAngles();
    Quaternion target = Quaternion::Euler(e.x, e.y, CurveX * CameraRollPerCurve);
    camTrans->SetLocalRotation(Nlerp(camTrans->LocalRotation(), target, dt * CameraFollow));
}

}  // namespace pelorin
