#pragma once
// A list of listeners bound to a control (a button's click). Listeners run in the order they
// were added; one may add or remove listeners while the event runs (the change applies to the
// next invocation).
#include <functional>
#include <vector>

namespace pelorin {

class UiEvent {
public:
    using Listener = std::function<void()>;

    int AddListener(Listener listener);  // returns an id for RemoveListener
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke() const;

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace pelorin
