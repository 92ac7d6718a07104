#pragma once
// Effects and other templates of the challenge are found by name ("FX/plane_dead"); a name the
// scene did not register spawns nothing.
#include <string>

#include "platform/math.h"

namespace pelorin {

class SceneObject;

struct ChallengeFx {
    // A new instance at a world position with no rotation, or null.
    static SceneObject* Spawn(const std::string& name, Vector3 position);
};

}  // namespace pelorin
