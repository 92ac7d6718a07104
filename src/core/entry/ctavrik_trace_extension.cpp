/*
 * Sends each form of tracked event to its own hook, because one std::function member cannot hold
 * several overloads.
 */
#include "core/entry/ctavrik_trace_extension.h"

namespace pelorin {

void CtavrikTraceExtension::RecordEvent(const std::string& key, int count, bool isUnique) {
    Entry::Run(&Hooks::RecordEvent, key, count, isUnique);
}

// No count is made up here; the hook receives just the key and flag.
void CtavrikTraceExtension::RecordEvent(const std::string& key, bool isUnique) {
    Entry::Run(&Hooks::RecordEventOnce, key, isUnique);
}

void CtavrikTraceExtension::RecordEvent(const std::string& key, const Dictionary& dic, int count, bool isUnique) {
    Entry::Run(&Hooks::RecordEventWith, key, dic, count, isUnique);
}

}  // namespace pelorin
