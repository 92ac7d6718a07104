#pragma once
// The analytics SDK that receives the game's events: a key, a count and a segmentation (text
// keys to text values). It runs between Start and Stop, as the app comes and goes.
#include <map>
#include <string>
#include <vector>

namespace pelorin {

using Segmentation = std::map<std::string, std::string>;

class EventTracker {
public:
    virtual ~EventTracker() = default;
    virtual void Start() {}
    virtual void Stop() {}
    // True when the event was taken.
    virtual bool RecordEvent(const std::string& key, int count, const Segmentation& segmentation) = 0;
};

// For tests: keeps every event; refuses them while `accepting` is false.
class RecordingEventTracker : public EventTracker {
public:
    struct Event {
        std::string key;
        int count = 0;
        Segmentation segmentation;
    };
    void Start() override { ++starts; }
    void Stop() override { ++stops; }
    bool RecordEvent(const std::string& key, int count, const Segmentation& segmentation) override {
        if (!accepting) return false;
        events.push_back({key, count, segmentation});
        return true;
    }
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& e : events) n += e.key == key;
        return n;
    }

    bool accepting = true;
    int starts = 0, stops = 0;
    std::vector<Event> events;
};

}  // namespace pelorin
