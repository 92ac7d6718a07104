/*
 * Each frame shows either the still propellers or the blurred ones, depending on engenOn, and
 * turns the blurred pair only while it is set.
 */
#include "challenge/blimp.h"

#include "challenge/model_turn.h"
#include "platform/engine.h"

namespace pelorin {

void Blimp::Update() {
    for (SceneObject* still : {prop1.Get(), prop2.Get()}) ModelTurn::Show(still, !engenOn);
    for (SceneObject* blurred : {prop1Blured.Get(), prop2Blured.Get()}) {
        ModelTurn::Show(blurred, engenOn);
        if (engenOn) ModelTurn::Turn(blurred, ModelTurn::X, PropRate * Time::deltaTime());
    }
}

}  // namespace pelorin
