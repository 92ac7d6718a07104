/*
 * Gives each listener an increasing id and invokes a copy of the list, so one removed during an
 * event still runs then.
 */
#include "platform/ui/ui_event.h"

#include <algorithm>

namespace pelorin {

int UiEvent::AddListener(Listener listener) {
    int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void UiEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void UiEvent::Invoke() const {
    auto copy = listeners_;
    for (auto& e : copy)
        if (e.fn) e.fn();
}

}  // namespace pelorin
