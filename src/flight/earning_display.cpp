#include "flight/earning_display.h"

#include "platform/engine.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {
// Laps pay every few seconds per plane: remember the display rather than search every time.
Ref<Component> cached;
const bool resetRegistered = (StaticReset::Register([] { cached.Reset(); }), true);
}  // namespace

IEarningDisplay* IEarningDisplay::Find() {
    (void)resetRegistered;
    if (Component* c = cached.Get(); c && c->GetObject().ActiveInHierarchy())
        if (auto* display = dynamic_cast<IEarningDisplay*>(c)) return display;
    if (!Engine::HasCurrent()) return nullptr;
    IEarningDisplay* display = Engine::Current().FindObjectOfType<IEarningDisplay>();
    cached = dynamic_cast<Component*>(display);
    return display;
}

}  // namespace pelorin
