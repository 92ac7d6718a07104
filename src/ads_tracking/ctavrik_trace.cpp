/*
 * Forwards game events to one tracker, which the first call of GetTavrikTrace creates and which
 * outlives this component. Awake claims the instance, initialises the tracker, runs its start hook
 * and installs the entry points; pausing and resuming run the stop and start hooks. The record,
 * start and end calls get through only while an instance exists. The three RecordEvent overloads
 * share Unique, which checks and sets the stored mark around the send.
 */
#include "ads_tracking/ctavrik_trace.h"

#include "ads_tracking/tavrik_desktop_track.h"
#include "ads_tracking/tavrik_dummy_track.h"
#include "ads_tracking/tavrik_track_android.h"
#include "core/entry/ctavrik_trace_extension.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {

const bool resetRegistered = (StaticReset::Register([] {
                                  CtavrikTrace::Instance.Reset();
                              }),
                              true);

// Needs a current engine with preferences. Unique comes here only for unique events, so ordinary
// ones touch no storage.
Preferences& Store() { return *Engine::Current().GetServices().preferences; }

// A hook may be unset, and calling an empty std::function would throw.
void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

std::unique_ptr<tavrikTrace>& CtavrikTrace::Trace() {
    static std::unique_ptr<tavrikTrace> mTrace;
    // The static initialiser registers the hook once, on the first call. After the hook has
    // emptied the pointer, the next GetTavrikTrace chooses a tracker afresh.
    static const bool reset = (StaticReset::Register([] { mTrace.reset(); }), true);
    (void)reset;
    return mTrace;
}

tavrikTrace& CtavrikTrace::GetTavrikTrace() {
    std::unique_ptr<tavrikTrace>& mTrace = Trace();
    if (mTrace) return *mTrace;
    // Without a current engine the platform stays empty and the choice falls through to the dummy
    // tracker. The android branch may use services unchecked, because the platform can only be
    // "android" when services exist.
    Services* services = Engine::HasCurrent() ? &Engine::Current().GetServices() : nullptr;
    std::string platform = services ? services->application->Platform() : "";
    if (platform == "android")
        mTrace = std::make_unique<TavrikTrackAndroid>(services->java.get());
    else if (services && services->tracker)
        mTrace = std::make_unique<TavrikDesktopTrack>();
    else
        mTrace = std::make_unique<TavrikDummyTrack>();
    return *mTrace;
}

void CtavrikTrace::Awake() {
    (void)resetRegistered;
    // A duplicate takes its whole object with it and leaves before touching the tracker, so Init
    // and the start hook aren't run a second time for it.
    if (Instance.Get() && Instance.Get() != this) {
        Destroy(&GetObject());
        return;
    }
    Instance = this;
    GetObject().GetEngine().DontDestroyOnLoad(&GetObject());
    tavrikTrace& trace = GetTavrikTrace();
    trace.Init(*this);
    Run(trace.OnStart);
    using Ext = CtavrikTraceExtension;
    entry_ = Ext::Entry::Install({
        .RecordEvent = [](const std::string& key, int count, bool unique) { RecordEvent(key, count, unique); },
        .RecordEventOnce = [](const std::string& key, bool unique) { RecordEvent(key, unique); },
        .RecordEventWith = [](const std::string& key, const Ext::Dictionary& dic, int count,
                              bool unique) { RecordEvent(key, dic, count, unique); },
    });
}

void CtavrikTrace::OnApplicationPause(bool paused) {
    if (Instance.Get() != this) return;
    tavrikTrace& trace = GetTavrikTrace();
    Run(paused ? trace.OnStop : trace.OnStart);
}

void CtavrikTrace::OnDestroy() {
    if (Instance.Get() != this) return;
    // The entry points go first, so no event comes in through them once the destroy hook has run.
    entry_.Reset();
    Run(GetTavrikTrace().OnDestroy);
    Instance.Reset();
}

bool CtavrikTrace::Inited() {
    if (Instance.Get()) return true;
    Log::Error("not inited!");
    return false;
}

template <class Send>
void CtavrikTrace::Unique(const std::string& _key, bool isUnique, Send send) {
    // For a unique "Share" the mark is "tavrikShare": the first call reads 0, sends and stores 1,
    // and the second reads 1 and stops here.
    if (isUnique && Store().GetInt(UniqueMarkKey(_key), 0) != 0) return;
    // Marked only once the tracker took it: a dropped event is tried again next time.
    if (send(GetTavrikTrace()) && isUnique) Store().SetInt(UniqueMarkKey(_key), 1);
}

void CtavrikTrace::RecordEvent(const std::string& _key, int _count, bool isUnique) {
    Log::Debug("[Analytics] " + _key);
    if (!Inited()) return;
    Unique(_key, isUnique, [&](tavrikTrace& t) { return t.RecordEvent(_key, _count); });
}

void CtavrikTrace::RecordEvent(const std::string& _key, bool isUnique) {
    Log::Debug("[Analytics] " + _key);
    if (!Inited()) return;
    Unique(_key, isUnique, [&](tavrikTrace& t) { return t.RecordEvent(_key); });
}

void CtavrikTrace::RecordEvent(const std::string& _key, const Dictionary& _dic, int _count, bool isUnique) {
    if (!Inited()) return;
    Unique(_key, isUnique, [&](tavrikTrace& t) { return t.RecordEvent(_key, _dic, _count); });
}

void CtavrikTrace::StartEvent(const std::string& _key) {
    if (Inited()) GetTavrikTrace().StartEvent(_key);
}

void CtavrikTrace::EndEvent(const std::string& _key) {
    if (Inited()) GetTavrikTrace().EndEvent(_key);
}

void CtavrikTrace::EndEvent(const std::string& _key, const Dictionary& _dic, int _count, double _sum) {
    if (Inited()) GetTavrikTrace().EndEvent(_key, _dic, _count, _sum);
}

}  // namespace pelorin
