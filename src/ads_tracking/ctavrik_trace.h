#pragma once
// The tracker front object: holds the tracker's settings, picks the platform's tracker once per
// process, starts and stops it with the app, and offers the game's recording entry points. Unique
// events go out once per installation: a mark "tavrik" + key is kept once the tracker took one.
#include <memory>
#include <string>

#include "ads_tracking/tavrik_trace.h"
#include "core/entry/entry_point.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace pelorin {

class CtavrikTrace : public Component {
public:
    // Settings. The key, the endpoint and the salt are empty on the desktop and never logged.
    std::string appkey_ios;
    std::string appkey_android;
    std::string tracePort;
    std::string secertSalt_ios;
    std::string secertSalt_android;
    std::string rateMessage = "Would you rate the app?";
    int m_starRatingSessionCount = 5;
    bool m_starRatingDisableAskingForEachAppVersion = true;
    bool m_debug = false;
    bool m_viewTrack = false, m_requiresConsent = false, m_isTestDevice = false, m_sendPush = false,
         m_doNotShowAlertForNotifications = false;
    bool m_applyZeroIDFAFix = true;
    bool m_manualSessionHandling = true;
    bool m_alwaysUsePOST = true;
    bool m_enableAppleWatch = false, m_enableAttribution = false;
    int m_updateSessionPeriod = 60;
    int m_eventSendThreshold = 5;
    int m_storeRequestsLimit = 500;
    int m_crashLogLimit = 5;

    static inline Ref<CtavrikTrace> Instance;

    // The platform's tracker, made on first use and kept for the process.
    static tavrikTrace& GetTavrikTrace();

    static void RecordEvent(const std::string& _key, int _count, bool isUnique);
    static void RecordEvent(const std::string& _key, bool isUnique);
    static void RecordEvent(const std::string& _key, const Dictionary& _dic, int _count, bool isUnique);
    static void StartEvent(const std::string& _key);
    static void EndEvent(const std::string& _key);
    static void EndEvent(const std::string& _key, const Dictionary& _dic, int _count, double _sum);

    static std::string UniqueMarkKey(const std::string& _key) { return "tavrik" + _key; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static bool Inited();
    // Hands the event over with `send` unless it is unique and marked; marks it once it went out.
    template <class Send>
    static void Unique(const std::string& _key, bool isUnique, Send send);

    static std::unique_ptr<tavrikTrace>& Trace();
    EntryToken entry_;
};

}  // namespace pelorin
