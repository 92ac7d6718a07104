#pragma once
// One plane on the track: the flyer, the endless path animation it owns and its life, kept
// together so that none can be added, removed or reordered without the others.
#include <memory>

#include "flight/i_moving.h"
#include "platform/object.h"
#include "platform/tween/tween_handle.h"

namespace pelorin {

struct FlyingPlane {
    IMoving* moving = nullptr;
    TweenHandle lap;
    TweenHandle ramp;  // the lap's time scale on its way to the track's speed
    bool tracked = false;  // the flyer is an engine object, so its life can be watched
    std::weak_ptr<const void> life;

    static FlyingPlane Of(IMoving* moving) {
        FlyingPlane plane;
        plane.moving = moving;
        if (const auto* object = dynamic_cast<const Object*>(moving)) {
            plane.tracked = true;
            plane.life = object->LifeToken();
        }
        return plane;
    }
    // A plane destroyed with its scene stays listed until it is taken off the track.
    bool IsAlive() const { return !tracked || !life.expired(); }
};

}  // namespace pelorin
