/*
 * Gives the optional tracker operations one shared fallback: a warning and false.
 */
#include "ads_tracking/tavrik_trace.h"

#include "platform/log.h"

namespace pelorin {

bool tavrikTrace::NotImplemented() {
    Log::Warning("Not Implement!!! Ignore it, if you are in editor");
    return false;
}

}  // namespace pelorin
