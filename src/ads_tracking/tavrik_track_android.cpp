/*
 * Turns tracker operations into calls on one Java object held in _tracker. Init creates and
 * configures that object and then installs the start, stop and destroy hooks. Most later
 * operations go through Call, which needs both the bridge and the object and turns a Java
 * exception into a logged false. Dictionaries cross the bridge as one escaped string, built in a
 * buffer that the calls share.
 */
#include "ads_tracking/tavrik_track_android.h"

#include "ads_tracking/ctavrik_trace.h"
#include "platform/log.h"

namespace pelorin {

void TavrikTrackAndroid::Init(CtavrikTrace& trace) {
    if (!bridge_) return;
    // Declared outside the try so that the release at the end also happens when a later Java call
    // throws.
    JavaObject activity;
    try {
        activity = bridge_->CurrentActivity();
        _tracker = bridge_->New(TrackerClass, {activity});
        Log::Info(std::string("_tracker") + (_tracker ? "True" : "False"));
        bridge_->Call(_tracker, "enableCrashReporting", {});
        bridge_->Call(_tracker, "setLoggingEnabled", {trace.m_debug});
        if (!trace.tracePort.empty()) bridge_->Call(_tracker, "setServerURL", {trace.tracePort});
        if (!trace.secertSalt_android.empty())
            bridge_->Call(_tracker, "enableParameterTamperingProtection", {trace.secertSalt_android});
        bridge_->Call(_tracker, "init", {trace.appkey_android});
        bridge_->Call(_tracker, "setHttpPostForced", {trace.m_alwaysUsePOST});
        bridge_->Call(_tracker, "checkLocation", {});
        // Installed last: an exception in a call above skips them. They capture this, so they must
        // not run once this tracker is gone.
        OnStart = [this] { StartTrack(); };
        OnStop = [this] { StopTrack(); };
        OnDestroy = [this] { Destroy(); };
    } catch (const JavaError& e) {
        Log::Error(e.what());
    }
    if (activity) bridge_->Release(activity);
}

// True means only that the Java method returned without raising, not that the event was delivered.
bool TavrikTrackAndroid::Call(const std::string& method, const std::vector<JavaValue>& args) {
    if (!bridge_ || !_tracker) return false;
    try {
        bridge_->Call(_tracker, method, args);
        return true;
    } catch (const JavaError& e) {
        Log::Error(e.what());
        return false;
    }
}

bool TavrikTrackAndroid::RecordEvent(const std::string& key, int count) { return Call("recordEvent", {key, count}); }

bool TavrikTrackAndroid::RecordEvent(const std::string& key, const Dictionary& segmentation, int count) {
    // Call would refuse too; checking first avoids building the string for nothing.
    if (!_tracker) return false;
    return Call("recordEvent", {key, ConvertMapToString(&segmentation), count});
}

void TavrikTrackAndroid::StartEvent(const std::string& key) { Call("startEvent", {key}); }

void TavrikTrackAndroid::EndEvent(const std::string& key) { Call("endEvent", {key}); }

void TavrikTrackAndroid::EndEvent(const std::string& key, const Dictionary& segmentation, int count, double sum) {
    if (!_tracker) return;
    Call("endEvent", {key, ConvertMapToString(&segmentation), count, sum});
}

void TavrikTrackAndroid::SetServerUrl(const std::string& value) { Call("setServerURL", {value}); }
void TavrikTrackAndroid::SetLoggingEnabled(bool value) { Call("setLoggingEnabled", {value}); }
void TavrikTrackAndroid::EnableCrashReporting() { Call("enableCrashReporting", {}); }
void TavrikTrackAndroid::EnableParameterTamperingProtection(const std::string& salt) {
    Call("enableParameterTamperingProtection", {salt});
}
void TavrikTrackAndroid::SetHttpPostForced(bool isItForced) { Call("setHttpPostForced", {isItForced}); }
void TavrikTrackAndroid::CheckLocation() { Call("checkLocation", {}); }
void TavrikTrackAndroid::StopTrack() { Call("stop", {}); }
void TavrikTrackAndroid::StartTrack() { Call("start", {}); }

void TavrikTrackAndroid::Destroy() {
    if (!bridge_ || !_tracker) return;
    bridge_->Release(_tracker);
    // Emptying the handle keeps a second Destroy from releasing it again and makes Call answer
    // false from here on.
    _tracker = {};
}

bool TavrikTrackAndroid::IsInited() const {
    if (!bridge_ || !_tracker) return false;
    try {
        JavaValue answer = bridge_->Call(_tracker, "isInitialized", {});
        // An answer that is not a bool counts as not initialized.
        const bool* b = std::get_if<bool>(&answer);
        return b && *b;
    } catch (const JavaError& e) {
        Log::Error(e.what());
        return false;
    }
}

// A null or empty dictionary gives an empty string. The key "a=b" with the value "1;2" becomes
// a\=b=1\;2; where only the unescaped signs separate.
std::string TavrikTrackAndroid::ConvertMapToString(const Dictionary* segmentation) {
    if (!segmentation) return {};
    auto escaped = [this](const std::string& text) {
        for (char c : text) {
            if (c == '=' || c == ';' || c == '\\') _stringBuilder.Append('\\');
            _stringBuilder.Append(c);
        }
    };
    _stringBuilder.Clear();
    for (const auto& [key, value] : *segmentation) {
        escaped(key);
        _stringBuilder.Append('=');
        escaped(value);
        _stringBuilder.Append(';');
    }
    // Copied out because the next conversion clears and refills the buffer.
    return std::string(_stringBuilder.View());
}

}  // namespace pelorin
