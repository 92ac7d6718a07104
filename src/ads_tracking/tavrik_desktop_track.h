#pragma once
// The desktop's tracker: hands every event to the engine's event tracker (the events file in the
// save directory), started and stopped with the app.
#include "ads_tracking/tavrik_trace.h"

namespace pelorin {

class EventTracker;

class TavrikDesktopTrack : public tavrikTrace {
public:
    using tavrikTrace::RecordEvent;
    void Init(CtavrikTrace& trace) override;
    bool RecordEvent(const std::string& key, int count) override;
    bool RecordEvent(const std::string& key, const Dictionary& dic, int count) override;
    void StartEvent(const std::string& key) override;
    void EndEvent(const std::string& key) override;
    void EndEvent(const std::string& key, const Dictionary& dic, int count, double sum) override;

private:
    // The current engine's tracker, or null.
    static EventTracker* Tracker();
};

}  // namespace pelorin
