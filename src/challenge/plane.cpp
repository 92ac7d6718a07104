/*
 * Shows one of the two propeller models according to engenOn and turns the blurred one by frame
 * time, so its rate does not depend on the frame rate.
 */
#include "challenge/plane.h"

#include "challenge/model_turn.h"
#include "platform/engine.h"

namespace pelorin {

void Plane::Update() {
    ModelTurn::Show(prop.Get(), !engenOn);
    ModelTurn::Show(propBlured.Get(), engenOn);
    if (engenOn) ModelTurn::Turn(propBlured.Get(), ModelTurn::X, PropRate * Time::deltaTime());
}

}  // namespace pelorin
