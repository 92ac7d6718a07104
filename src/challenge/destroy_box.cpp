/*
 * Destroys an object tagged "hole" when it enters the trigger and counts it; other objects are
 * ignored.
 */
#include "challenge/destroy_box.h"

#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace pelorin {

void destroyBox::OnTriggerEnter(Collider& other) {
    SceneObject& hit = other.GetObject();
    if (!hit.CompareTag("hole")) return;
    Destroy(&hit);
    ++destroyed;
}

}  // namespace pelorin
