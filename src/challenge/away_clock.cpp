#include "challenge/away_clock.h"

#include <algorithm>

#include "core/date_time.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"

namespace pelorin {

void AwayClock::Awake() {
    // A process that starts here (straight into the tunnel or the hangar) was away since the last
    // saved moment; the board pays that when it starts.
    if (!PlayerData::AwaySecondsInChallenge) {
        DateTime last = Helper::ParseUtcTimeString(PlayerData::_LastTimeOnline);
        PlayerData::AwaySecondsInChallenge = std::max(0.0, Helper::GetUtcTime().SecondsSince(last));
    }
}

void AwayClock::OnApplicationPause(bool paused) {
    double now = Helper::GetUtcTime().UnixSeconds();
    double& away = PlayerData::AwaySecondsInChallenge.emplace(PlayerData::AwaySecondsInChallenge.value_or(0));
    if (paused && !paused_) {
        paused_ = true;
        pausedAt_ = now;
        PlayerData::_LastTimeOnline = DateTime::FromUnixSeconds(now - away).ToSavedText();
        PlayerData::SaveLastTimeOnline();
    } else if (!paused && paused_) {
        paused_ = false;
        // A clock set back while away counts as no time.
        away += std::max(0.0, now - pausedAt_);
    }
}

}  // namespace pelorin
