#pragma once
// Turns its object slowly about the vertical, starting from `startAngle` each time it is switched
// on, so a model put on it is shown from every side.
#include "platform/component.h"

namespace pelorin {

class turntable : public Component {
public:
    float degreesPerSecond = 30;
    float startAngle = 150;  // a three-quarter view from the front

    void OnEnable() override;
    void Update() override;
};

}  // namespace pelorin
