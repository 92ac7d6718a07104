#pragma once
// Keeps a bottom row of buttons above the banner strip: the row rises by the banner's height while a
// banner shows at the bottom of the screen and comes back down when it goes.
#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class BannerInset : public Component {
public:
    void Start() override;
    void LateUpdate() override;

private:
    Vector2 rest_;
    float applied_ = -1;
};

}  // namespace pelorin
