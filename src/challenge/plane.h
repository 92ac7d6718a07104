#pragma once
// A single-propeller model: while the engine runs the blurred propeller spins about its own x in
// place of the still one.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class Plane : public Component {
public:
    static constexpr float PropRate = 1000;  // degrees per second
    Ref<SceneObject> prop;
    Ref<SceneObject> propBlured;
    bool engenOn = true;

    void Update() override;
};

}  // namespace pelorin
