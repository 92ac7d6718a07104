#include "challenge/edge_plane_control.h"

#include <string>

#include "challenge/model_turn.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace pelorin {

namespace {

// The bands a surface may still move in: towards its stop while a key is held (from neutral up
// to 35 the one way, down to 325 the other), back into the band round 0 once it is let go.
bool DownBand(float a) { return a <= 40 || a >= 325; }       // may still turn negative, held
bool UpBand(float a) { return a >= 322 || a <= 35; }         // may still turn positive, held
bool BackDownBand(float a) { return a <= 40 || a >= 359; }   // released, from the positive side
bool BackUpBand(float a) { return a >= 322 || a <= 1; }      // released, from the negative side

void LogAngle(float a) { Log::Debug("[EdgePlaneControl] " + std::to_string(a)); }

}  // namespace

void EdgePlaneControl::Update() {
    float dt = Time::deltaTime();
    Propeller(dt);
    Pitch(dt);
    Roll(dt);
    Yaw(dt);
    Smoke();
}

void EdgePlaneControl::Propeller(float dt) {
    ModelTurn::Show(propOff.Get(), !propRunning);
    ModelTurn::Show(propOn.Get(), propRunning);
    if (propRunning) ModelTurn::Turn(propOn.Get(), ModelTurn::Y, PropRate * dt);
}

void EdgePlaneControl::Pitch(float dt) {
    const Input& input = GetObject().GetEngine().GetInput();
    float step = SurfaceRate * dt;
    auto elevators = [&](float degrees) {
        ModelTurn::Turn(WingBR.Get(), ModelTurn::X, degrees);
        ModelTurn::Turn(WingBL.Get(), ModelTurn::X, degrees);
    };
    // Both elevators follow the right one's angle as the frame found it.
    const float a = ModelTurn::Angle(WingBR.Get(), ModelTurn::X);
    if (input.GetKey(Key::Up)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::X, TurnRate * dt);
        LogAngle(a);
        if (DownBand(a)) elevators(-step);
    } else if (BackUpBand(a)) {
        elevators(step);
    }
    if (input.GetKey(Key::Down)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::X, -TurnRate * dt);
        LogAngle(a);
        if (UpBand(a)) elevators(step);
    } else {
        Log::Debug("down");
        if (BackDownBand(a)) elevators(-step);
    }
}

void EdgePlaneControl::Roll(float dt) {
    const Input& input = GetObject().GetEngine().GetInput();
    float step = SurfaceRate * dt;
    // Each aileron is tested on its angle as the frame found it.
    const float fr = ModelTurn::Angle(WingFR.Get(), ModelTurn::X), fl = ModelTurn::Angle(WingFL.Get(), ModelTurn::X);
    auto angle = [&](const Ref<SceneObject>& wing) { return &wing == &WingFR ? fr : fl; };
    auto turn = [](const Ref<SceneObject>& wing, float degrees) { ModelTurn::Turn(wing.Get(), ModelTurn::X, degrees); };
    if (input.GetKey(Key::Left)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::Z, TurnRate * dt);
        LogAngle(angle(WingFR));
        if (DownBand(angle(WingFR))) turn(WingFR, -step);
        if (UpBand(angle(WingFL))) turn(WingFL, step);
    } else {
        if (BackDownBand(angle(WingFL))) turn(WingFL, -step);
        if (BackUpBand(angle(WingFR))) turn(WingFR, step);
    }
    if (input.GetKey(Key::Right)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::Z, -TurnRate * dt);
        LogAngle(angle(WingFL));
        if (DownBand(angle(WingFL))) turn(WingFL, -step);
        if (UpBand(angle(WingFR))) turn(WingFR, step);
    } else {
        if (BackDownBand(angle(WingFR))) turn(WingFR, -step);
        if (BackUpBand(angle(WingFL))) turn(WingFL, step);
    }
}

void EdgePlaneControl::Yaw(float dt) {
    const Input& input = GetObject().GetEngine().GetInput();
    float step = SurfaceRate * dt;
    auto rudder = [&](float degrees) { ModelTurn::Turn(tail.Get(), ModelTurn::Y, degrees); };
    const float a = ModelTurn::Angle(tail.Get(), ModelTurn::Y);
    auto angle = [&] { return a; };
    if (input.GetKey(Key::A)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::Y, -TurnRate * dt);
        LogAngle(angle());
        if (UpBand(angle())) rudder(step);
    } else if (BackDownBand(angle())) {
        rudder(-step);
    }
    if (input.GetKey(Key::D)) {
        ModelTurn::Turn(plane.Get(), ModelTurn::Y, TurnRate * dt);
        LogAngle(angle());
        if (DownBand(angle())) rudder(-step);
    } else if (BackUpBand(angle())) {
        rudder(step);
    }
}

void EdgePlaneControl::Smoke() {
    if (!GetObject().GetEngine().GetInput().GetKeyDown(Key::S)) return;
    if (SceneObject* trail = smoke.Get()) trail->SetActive(!trail->ActiveSelf());
    smokeIsOn = !smokeIsOn;
}

}  // namespace pelorin
