#pragma once
// A two-propeller model (twin engines, airships): both blurred propellers spin about their own x
// while the engines run.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class Blimp : public Component {
public:
    static constexpr float PropRate = 1000;  // degrees per second
    Ref<SceneObject> prop1;
    Ref<SceneObject> prop2;
    Ref<SceneObject> prop1Blured;
    Ref<SceneObject> prop2Blured;
    bool engenOn = true;

    void Update() override;
};

}  // namespace pelorin
