#include "core/entry/ctavrik_trace_extension.h"

#include "platform/static_reset.h"

namespace pelorin {

CtavrikTraceExtension::Hooks CtavrikTraceExtension::hooks;

namespace {
const bool resetRegistered = (StaticReset::Register([] { CtavrikTraceExtension::hooks = {}; }), true);
}

void CtavrikTraceExtension::RecordEvent(const std::string& key, int count, bool isUnique) {
    (void)resetRegistered;
    if (hooks.RecordEvent) hooks.RecordEvent(key, count, isUnique);
}

}  // namespace pelorin
