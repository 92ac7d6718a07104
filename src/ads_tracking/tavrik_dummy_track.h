#pragma once
// The tracker where there is no analytics SDK: it only writes log lines and sends nothing.
#include "ads_tracking/tavrik_trace.h"

namespace pelorin {

class TavrikDummyTrack : public tavrikTrace {
public:
    using tavrikTrace::RecordEvent;
    bool RecordEvent(const std::string& key, int count) override;
    bool RecordEvent(const std::string& key, const Dictionary& dic, int count) override;
    void StartEvent(const std::string& key) override;
    void EndEvent(const std::string& key) override;
    void EndEvent(const std::string& key, const Dictionary& dic, int count, double sum) override {}
};

}  // namespace pelorin
