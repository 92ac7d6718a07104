#pragma once
// Ends its object eTime seconds after it was made (effects, bullets).
#include "platform/component.h"

namespace pelorin {

class existTime : public Component {
public:
    float eTime = 2.0f;

    void Start() override;
    void Update() override;

private:
    double endAt_ = 0;
};

}  // namespace pelorin
