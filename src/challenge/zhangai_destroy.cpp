/*
 * Counts hits down from HP and drives the white flash by a deadline: hit sets restoreAt_, and
 * Update puts back the colour that Awake saved once that time has come.
 */
#include "challenge/zhangai_destroy.h"

#include "challenge/challenge_fx.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"

namespace pelorin {

MeshRenderer* zhangaiDestroy::Renderer() const { return GetObject().GetComponentInChildren<MeshRenderer>(); }

void zhangaiDestroy::Awake() {
    if (MeshRenderer* r = Renderer()) color = r->materialColor;
}

void zhangaiDestroy::hit() {
    HP -= 1;
    MeshRenderer* r = Renderer();
    if (HP <= 0) {
        // The effect goes to the middle of the visible mesh, or to the object's own position when
        // it has no renderer.
        Vector3 centre = r ? r->WorldBounds().Center() : GetTransform().Position();
        ChallengeFx::Spawn("FX/Object_dead", centre);
        Destroy(&GetObject());
    }
    if (r) r->materialColor = Color::White();
    restoreAt_ = Time::time() + FlashTime;
}

void zhangaiDestroy::Update() {
    // A negative restoreAt_ means no flash is pending. Another hit during a flash moves the
    // deadline, so the white lasts 0.1 s from the latest hit.
    if (restoreAt_ < 0 || Time::time() < restoreAt_) return;
    restoreAt_ = -1;
    if (MeshRenderer* r = Renderer()) r->materialColor = color;
}

}  // namespace pelorin
