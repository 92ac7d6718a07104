#pragma once
// A rotary gun: the barrel spins while firing and the muzzle flash blinks for 0.05 s every
// `fireSpeed` seconds, turned a fixed step each time so no two flashes look alike.
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace pelorin {

class GatelingGun : public Component {
public:
    static constexpr float FlashStep = -200;     // degrees about the flash's own z per flash
    static constexpr double FlashTime = 0.05;    // seconds a flash stays
    bool gunFiring = false;
    bool startGunFiring = false;
    Ref<SceneObject> barrel;
    Ref<SceneObject> flash;
    float spinSpeed = 720;
    float fireSpeed = 0.1f;

    void Start() override;
    void Update() override;
    Routine Flashing();

    int Flashes() const { return flashes_; }  // flashes shown so far

private:
    int flashes_ = 0;
};

}  // namespace pelorin
