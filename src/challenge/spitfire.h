#pragma once
// A propeller model with wheels: the blurred propeller spins backwards about its own y while the
// engine runs. The wheels stay as the model carries them.
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class Spitfire : public Component {
public:
    static constexpr float PropRate = -1000;  // degrees per second
    Ref<SceneObject> prop;
    Ref<SceneObject> propBlured;
    Ref<SceneObject> LeftWheel;
    Ref<SceneObject> RightWheel;
    bool engenOn = true;
    bool wheelsUp = false;

    void Update() override;
};

}  // namespace pelorin
