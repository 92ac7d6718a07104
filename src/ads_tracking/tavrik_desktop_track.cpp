/*
 * Passes events on to the current engine's event tracker, which is looked up again on each call;
 * without an engine or a tracker nothing is recorded. Init only fills the start and stop hooks.
 * Timed events are ordinary records told apart by a "timed" entry.
 */
#include "ads_tracking/tavrik_desktop_track.h"

#include "platform/engine.h"

namespace pelorin {

EventTracker* TavrikDesktopTrack::Tracker() {
    return Engine::HasCurrent() ? Engine::Current().GetServices().tracker.get() : nullptr;
}

void TavrikDesktopTrack::Init(CtavrikTrace&) {
    OnStart = [] {
        if (EventTracker* t = Tracker()) t->Start();
    };
    OnStop = [] {
        if (EventTracker* t = Tracker()) t->Stop();
    };
}

bool TavrikDesktopTrack::RecordEvent(const std::string& key, int count) { return RecordEvent(key, Dictionary{}, count); }

bool TavrikDesktopTrack::RecordEvent(const std::string& key, const Dictionary& dic, int count) {
    EventTracker* t = Tracker();
    return t && t->RecordEvent(key, count, dic);
}

void TavrikDesktopTrack::StartEvent(const std::string& key) { RecordEvent(key, Dictionary{{"timed", "start"}}, 1); }

void TavrikDesktopTrack::EndEvent(const std::string& key) { RecordEvent(key, Dictionary{{"timed", "end"}}, 1); }

void TavrikDesktopTrack::EndEvent(const std::string& key, const Dictionary& dic, int count, double sum) {
    Dictionary d = dic;
    // Set on the copy, replacing any "timed" or "sum" the caller passed; a sum of 2.5 is stored as
    // "2.500000".
    d["timed"] = "end";
    d["sum"] = std::to_string(sum);
    RecordEvent(key, d, count);
}

}  // namespace pelorin
