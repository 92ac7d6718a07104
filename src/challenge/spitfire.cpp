/*
 * Swaps the still and blurred propellers by engenOn and, while it is set, turns the blurred one in
 * proportion to frame time.
 */
#include "challenge/spitfire.h"

#include "challenge/model_turn.h"
#include "platform/engine.h"

namespace pelorin {

void Spitfire::Update() {
    ModelTurn::Show(prop.Get(), !engenOn);
    ModelTurn::Show(propBlured.Get(), engenOn);
    if (engenOn) ModelTurn::Turn(propBlured.Get(), ModelTurn::Y, PropRate * Time::deltaTime());
}

}  // namespace pelorin
