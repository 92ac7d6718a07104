#pragma once
// The abstract tracker behind the tracker front object, one per platform. Every recording answers
// whether the event was handed to the analytics SDK, so a unique event is marked only once it
// really went out.
#include <functional>
#include <map>
#include <string>

namespace pelorin {

class CtavrikTrace;

using Dictionary = std::map<std::string, std::string>;

// The tracker's settings as one value, for a tracker that takes them so.
struct TraceParam {
    std::string _appkey, _secretSalt, _starRatingMessage, _port;
    bool _debug = false, _viewTrack = false, _requiresConsent = false, _isTestDevice = false, _sendPush = false,
         _doNotShowAlertForNotifications = false, _applyZeroIDFAFix = true, _manualSessionHandling = true,
         _alwaysUsePOST = true, _enableAppleWatch = false, _enableAttribution = false,
         _starRatingDisableAskingForEachAppVersion = true;
    int _updateSessionPeriod = 60, _eventSendThreshold = 5, _storeRequestsLimit = 500, _crashLogLimit = 5,
        _starRatingSessionCount = 5;
};

class tavrikTrace {
public:
    virtual ~tavrikTrace() = default;

    std::function<void()> OnStart, OnStop, OnDestroy;

    virtual void Init(CtavrikTrace& trace) {}
    virtual void Init(const TraceParam& _param) {}
    // The count-less form counts 1 on every tracker.
    virtual bool RecordEvent(const std::string& _key) { return RecordEvent(_key, 1); }
    virtual bool RecordEvent(const std::string& _key, int _count) = 0;
    virtual bool RecordEvent(const std::string& _key, double _sum) { return NotImplemented(); }
    virtual bool RecordEventDuration(const std::string& _key, int _duration) { return NotImplemented(); }
    virtual bool RecordEvent(const std::string& _key, int _count, double _sum) { return NotImplemented(); }
    virtual bool RecordEvent(const std::string& _key, const Dictionary& _dic) { return NotImplemented(); }
    virtual bool RecordEvent(const std::string& _key, const Dictionary& _dic, int _count) = 0;
    virtual bool RecordEvent(const std::string& _key, const Dictionary& _dic, int _count, double _sum) {
        return NotImplemented();
    }
    virtual bool RecordEvent(const std::string& _key, const Dictionary& _dic, int _count, double _sum, int _duration) {
        return NotImplemented();
    }
    virtual void StartEvent(const std::string& _key) = 0;
    virtual void EndEvent(const std::string& _key) = 0;
    virtual void EndEvent(const std::string& _key, const Dictionary& _dic, int _count, double _sum) = 0;
    virtual void CancelEvent(const std::string& _key) { NotImplemented(); }

protected:
    static bool NotImplemented();
};

}  // namespace pelorin
