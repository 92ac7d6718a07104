/*
 * Holds the shared counters and multipliers in static storage and passes the two audio switches
 * straight through to the preferences, so the switches have no cached copy here.
 */
#include "core/contains.h"

#include "platform/engine.h"
#include "platform/static_reset.h"

namespace pelorin {

int Contains::StartIndexPoint = 0;
int Contains::ExpNeedReach = 0;
int Contains::NumberTimeOpenShop = 0;
float Contains::LastTimeShowFSAShop = 0;
float Contains::MultiRewardCoins = 0;
float Contains::FlightMultiRewardCoins = 0;

namespace {
// Initialising this constant registers the reset before any call into this class is needed. A new
// mutable static must be added to the list below as well as defined above, or it keeps its value
// through a reset.
const bool registered = [] {
    StaticReset::Register([] {
        Contains::StartIndexPoint = 0;
        Contains::ExpNeedReach = 0;
        Contains::NumberTimeOpenShop = 0;
        Contains::LastTimeShowFSAShop = 0;
        Contains::MultiRewardCoins = 0;
        Contains::FlightMultiRewardCoins = 0;
    });
    return true;
}();

bool ReadSwitch(const char* key) {
    // A missing key reads as 1, so both switches start on; a stored value other than 1, even 2,
    // reads as off. Engine::Current() must be usable by the time this is called.
    return Engine::Current().GetServices().preferences->GetInt(key, 1) == 1;
}
void WriteSwitch(const char* key, bool on) {
    Engine::Current().GetServices().preferences->SetInt(key, on ? 1 : 0);
}
}  // namespace

bool Contains::IsSoundOn() {
    return ReadSwitch("IsSoundOn");
}
void Contains::SetIsSoundOn(bool on) {
    WriteSwitch("IsSoundOn", on);
}
bool Contains::IsMusicOn() {
    return ReadSwitch("IsMusicOn");
}
void Contains::SetIsMusicOn(bool on) {
    WriteSwitch("IsMusicOn", on);
}

}  // namespace pelorin
