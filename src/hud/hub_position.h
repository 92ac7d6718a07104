#pragma once
// Where a HUD element stands in the world, for the effects that fly to it: an interface element
// is found through the main camera, anything else by its transform.
#include "platform/math.h"

namespace pelorin {

class SceneObject;

class HubPosition {
public:
    // The world origin for a missing element.
    static Vector3 WorldPositionOf(const SceneObject* object);
};

}  // namespace pelorin
