/*
 * Update advances a stored position and LateUpdate writes it to the node, so a position set on the
 * node by other code is overwritten. OnEnable starts each showing at a random x, direction and
 * pace.
 */
#include "flight/fx_moving.h"

#include "platform/engine.h"
#include "platform/transform.h"

namespace pelorin {

namespace {
Random& Rng() { return Engine::Current().GetServices().random; }
}  // namespace

void FxMoving::RefreshSpeed() { _Speed = Rng().Range(MinSpeed, MaxSpeed); }

void FxMoving::Turn() { GetTransform().SetLocalEulerAngles({0, _Direction ? 0.0f : 180.0f, 0}); }

void FxMoving::OnEnable() {
    _TransformPosition.y = GetTransform().LocalPosition().y;
    _TransformPosition.x = Rng().Range(_PositionStart.x, _PositionEnd.x);
    _TransformPosition.z = 0;
    RefreshSpeed();
    _Direction = Rng().Range(0, 2) == 1;
    Turn();
    GetTransform().SetLocalPosition(_TransformPosition);
}

void FxMoving::Update() {
    float step = Time::deltaTime() * _Speed;
    _TransformPosition.x += _Direction ? step : -step;
    // Tests only the end being approached, so a step past it turns once and not again on the next
    // frame.
    bool turn = _Direction ? _TransformPosition.x >= _PositionEnd.x : _TransformPosition.x <= _PositionStart.x;
    if (!turn) return;
    _Direction = !_Direction;
    Turn();
    RefreshSpeed();
}

void FxMoving::LateUpdate() { GetTransform().SetLocalPosition(_TransformPosition); }

}  // namespace pelorin
