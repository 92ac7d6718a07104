/*
 * Forwards ad pauses and resumes to the engine, if one exists.
 */
#include "platform/sdk/ad_network.h"

#include "platform/engine.h"

namespace pelorin {

void Ad::PauseApp(bool paused) {
    if (Engine::HasCurrent()) Engine::Current().SendApplicationPause(paused);
}

}  // namespace pelorin
