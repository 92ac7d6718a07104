/*
 * Runs the gun's two animations: Update spins the barrel each firing frame, and Flashing restarts
 * itself after every flash. A chain ends when gunFiring is false at its next start, and idle
 * frames set startGunFiring so that the next firing frame begins a new one.
 */
#include "challenge/gateling_gun.h"

#include "challenge/model_turn.h"
#include "platform/engine.h"

namespace pelorin {

void GatelingGun::Start() { StartRoutine(Flashing()); }

void GatelingGun::Update() {
    if (!gunFiring) {
        // The next firing frame starts the flashes again.
        startGunFiring = true;
        return;
    }
    ModelTurn::Turn(barrel.Get(), ModelTurn::Z, spinSpeed * Time::deltaTime());
    if (startGunFiring) {
        StartRoutine(Flashing());
        startGunFiring = false;
    }
}

Routine GatelingGun::Flashing() {
    if (!gunFiring) co_return;
    // Turned while still hidden, so the flash appears already at its new angle; one cycle is then
    // 0.05 s shown plus 0.1 s hidden with the default fireSpeed.
    ModelTurn::Turn(flash.Get(), ModelTurn::Z, FlashStep);
    ModelTurn::Show(flash.Get(), true);
    ++flashes_;
    co_await WaitForSeconds{FlashTime};
    ModelTurn::Show(flash.Get(), false);
    co_await WaitForSeconds{fireSpeed};
    StartRoutine(Flashing());
}

}  // namespace pelorin
