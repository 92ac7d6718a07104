#pragma once
// A projectile placed by the course: it starts a little scattered and flies straight ahead; a
// destructible obstacle takes a hit, and any obstacle ends it with an impact effect.
#include "platform/component.h"

namespace pelorin {

class bullet : public Component {
public:
    float speed = 40.0f;
    float pianli = 0.2f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace pelorin
