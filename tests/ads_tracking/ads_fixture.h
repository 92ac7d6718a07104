#pragma once
// A test world with the scripted ad network, a recording event tracker, the tracker front object
// and the application manager (whose no-ads alert is counted).
#include <memory>
#include <string>

#include "ads_tracking/ctavrik_trace.h"
#include "core/entry/message_manager_extension.h"
#include "platform/scene_object.h"
#include "platform/sdk/event_tracker.h"
#include "platform/sdk/scripted_ad_network.h"
#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin::testing {

class AdsFixture {
public:
    AdsFixture() {
        Services& s = world_.GetEngine().GetServices();
        auto network = std::make_unique<ScriptedAdNetwork>();
        network_ = network.get();
        s.ads = std::move(network);
        auto tracker = std::make_unique<RecordingEventTracker>();
        tracker_ = tracker.get();
        s.tracker = std::move(tracker);
        MessageManagerExtension::Hooks hooks;
        hooks.ShowMessage = [this](const std::string&) { ++alerts_; };
        messages_ = MessageManagerExtension::Entry::Install(std::move(hooks));
        Add<ApplicationManager>("ApplicationManager");
        Add<CtavrikTrace>("CtavrikTrace");
    }

    // A new object with one component, built as a scene builds it.
    template <class T>
    T& Add(const std::string& name) {
        T* made = nullptr;
        world_.GetEngine().Build([&] { made = &SceneObject::Create(name)->AddComponent<T>(); });
        return *made;
    }

    TestWorld& World() { return world_; }
    ScriptedAdNetwork& Network() { return *network_; }
    RecordingEventTracker& Tracker() { return *tracker_; }
    int Events(const std::string& key) const { return tracker_->Count(key); }
    int Alerts() const { return alerts_; }

protected:
    TestWorld world_;
    ScriptedAdNetwork* network_ = nullptr;
    RecordingEventTracker* tracker_ = nullptr;
    EntryToken messages_;
    int alerts_ = 0;
};

}  // namespace pelorin::testing
