/*
 * Polls two developer keys each frame while a process-wide switch is on, and wipes or edits the
 * preferences store.
 */
#include "challenge/add_money_input.h"

#include "platform/engine.h"
#include "platform/static_reset.h"

namespace pelorin {

namespace {
bool& Switch() {
    static bool enabled = [] {
        // The initialiser runs once, so the reset is registered once, on first use of the switch.
        StaticReset::Register([] { Switch() = false; });
        return false;
    }();
    return enabled;
}
}  // namespace

void addMoneyInput::SetEnabled(bool enabled) { Switch() = enabled; }
bool addMoneyInput::Enabled() { return Switch(); }

void addMoneyInput::Update() {
    if (!Enabled()) return;
    Engine& engine = GetObject().GetEngine();
    const Input& input = engine.GetInput();
    Preferences& prefs = *engine.GetServices().preferences;
    // Delete wins when both keys go down in the same frame.
    if (input.GetKeyDown(Key::Delete)) {
        prefs.DeleteAll();
        prefs.Save();
    } else if (input.GetKeyDown(Key::Insert)) {
        prefs.SetInt(coinName, prefs.GetInt(coinName, 0) + coinAddCount);
    }
}

}  // namespace pelorin
