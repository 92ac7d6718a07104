/*
 * Start fixes the deadline, and Update destroys the object once it is reached.
 */
#include "challenge/exist_time.h"

#include "platform/engine.h"

namespace pelorin {

void existTime::Start() { endAt_ = Time::time() + eTime; }

void existTime::Update() {
    if (Time::time() >= endAt_) Destroy(&GetObject());
}

}  // namespace pelorin
