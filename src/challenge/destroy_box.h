#pragma once
// The clean-up trigger that trails the camera: a tunnel piece it meets is behind the view and
// is destroyed, so a run that flies on keeps a bounded course.
#include "platform/component.h"

namespace pelorin {

class destroyBox : public Component {
public:
    int destroyed = 0;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace pelorin
