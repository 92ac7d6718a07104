#pragma once
// A burst effect of the challenge: its children fly out from its centre and shrink away.
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class fxBurst : public Component {
public:
    float speed = 4.0f;
    float lifetime = 0.6f;

    void Start() override;
    void Update() override;

private:
    std::vector<Vector3> directions_;
    std::vector<Vector3> scales_;
    float age_ = 0;
};

}  // namespace pelorin
