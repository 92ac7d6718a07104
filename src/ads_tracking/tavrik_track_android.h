#pragma once
// The Android tracker: drives the maker's Java tracker class through the engine's Java bridge.
// Every operation does nothing while the Java object is missing.
#include <string>

#include "ads_tracking/tavrik_trace.h"
#include "core/text_builder.h"
#include "platform/sdk/java_bridge.h"

namespace pelorin {

class TavrikTrackAndroid : public tavrikTrace {
public:
    static constexpr const char* TrackerClass = "com.tavrik.track.TavrikTrack";

    // `bridge` must outlive the tracker; null leaves it idle.
    explicit TavrikTrackAndroid(JavaBridge* bridge) : bridge_(bridge) {}

    using tavrikTrace::RecordEvent;
    void Init(CtavrikTrace& trace) override;
    bool RecordEvent(const std::string& key, int count) override;
    bool RecordEvent(const std::string& key, const Dictionary& segmentation, int count) override;
    void StartEvent(const std::string& key) override;
    void EndEvent(const std::string& key) override;
    void EndEvent(const std::string& key, const Dictionary& segmentation, int count, double sum) override;

    void SetServerUrl(const std::string& value);
    void SetLoggingEnabled(bool value);
    void EnableCrashReporting();
    void EnableParameterTamperingProtection(const std::string& salt);
    void SetHttpPostForced(bool isItForced);
    void CheckLocation();
    void StopTrack();
    void StartTrack();
    void Destroy();
    bool IsInited() const;
    bool IsInitialized() const { return IsInited(); }

    // Pairs as key=value; in the dictionary's order, with '=', ';' and '\' in keys and values
    // escaped by a backslash so the server can split them back.
    std::string ConvertMapToString(const Dictionary* segmentation);

    JavaObject Tracker() const { return _tracker; }

private:
    // One Java call; false (and an error line) when the Java side raised.
    bool Call(const std::string& method, const std::vector<JavaValue>& args);

    JavaBridge* bridge_;
    JavaObject _tracker;
    TextBuilder _stringBuilder{64};
};

}  // namespace pelorin
