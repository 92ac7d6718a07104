/*
 * Gathers the results of a run from the saved player data, the tallies, the live scene objects and
 * the two watchers, then writes them as JSON. Collect reads the live HUD and board first and falls
 * back on RunStats for what they could not give. ToJson works only on the collected fields, so it
 * can run after the scene objects are gone.
 */
#include "headless/run_summary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "board/game_manager.h"
#include "boosts/boost_tally.h"
#include "boosts/reward_tally.h"
#include "board/node_component.h"
#include "hud/ui_game_manager.h"
#include "missions/mission_manager.h"
#include "economy/shop_manager.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/json_quote.h"
#include "headless/challenge_stats.h"
#include "headless/run_stats.h"

namespace pelorin {

namespace {

// The shortest text that reads back as the same double; null (not a made-up 0) for a value that
// is not a number or infinite, so a broken run shows.
std::string Number(double value) {
    if (!std::isfinite(value)) return "null";
    char text[32];
    // The text gets no terminating zero, so the string is built from the range up to `end`. The
    // shortest form of a double takes at most 24 characters, which fits the buffer.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace

RunSummary RunSummary::Collect(const Engine& engine) {
    RunSummary s;
    // Game time adds up a frame time per frame; to the microsecond it is what was asked for.
    s.seconds = std::round(engine.Time() * 1e6) / 1e6;
    s.frames = engine.FrameCount();
    s.coin_value = PlayerData::Coins;
    s.coin_unit = PlayerData::CoinUnit;
    s.level = PlayerData::Level;
    s.diamonds = PlayerData::Diamonds;
    s.speedup_seconds = BoostTally::speedUpSeconds;
    s.offline_paid = BoostTally::offlinePaid;
    s.spins = RewardTally::spins;
    s.bonuses = RewardTally::bonuses;
    s.merge_rewards = RewardTally::mergeRewards;
    s.super_merges = RewardTally::superMerges;
    if (const UIGameManager* hud = engine.FindObjectOfType<UIGameManager>())
        if (const WorldText* text = hud->_TextCoins.Get()) s.coins = text->text;
    // The board is scanned at this moment, whereas RunStats holds values from its last LateUpdate.
    // Without a board both fields stay 0 until the fallback below.
    if (const GameManager* board = engine.FindObjectOfType<GameManager>()) {
        s.flying = board->_NumberBaseActive;
        for (const auto& column : board->_ItemNode)
            for (const auto& cell : column)
                if (const NodeComponent* node = cell.Get(); node && node->GetPoolId() == PoolEnums::PoolId::BaseItemGrid)
                    s.highest_plane = std::max(s.highest_plane, node->GetLevel());
    }
    s.tutorial_done = PlayerData::IsTutorialCompleted(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame));
    s.missions_claimed = MissionManager::ClaimedThisRun;
    if (const AdNetwork* ads = const_cast<Engine&>(engine).GetServices().ads.get()) {
        s.ads_watched = ads->RewardedWatched();
        s.interstitials = ads->FullScreenShown();
    }
    if (const RunStats* stats = engine.FindObjectOfType<RunStats>()) {
        // A run that ended in the challenge reports the board as it was left.
        if (!engine.FindObjectOfType<GameManager>()) {
            s.highest_plane = stats->lastHighestPlane;
            s.flying = stats->lastFlying;
        }
        // The live HUD text comes first; the remembered one is used when there is no HUD or its
        // text is empty.
        if (s.coins.empty()) s.coins = stats->lastCoinsText;
        s.merges = stats->merges;
        s.laps = stats->laps;
        s.boxes = stats->boxes;
    }
    // The watcher exists from boot, so finding it proves nothing; `played` tells whether a run was
    // seen.
    if (const ChallengeStats* run = engine.FindObjectOfType<ChallengeStats>(); run && run->played) {
        s.challenge = true;
        s.challenge_level = run->level;
        s.challenge_result = run->result;
        // Two decimals are kept: 123.456 is reported as 123.46.
        s.distance = std::round(run->distance * 100) / 100;
    }
    s.bought = ShopManager::BoughtThisRun;
    // Each unit step is a factor of 1000, so 2.5 with unit 2 gives 2500000. Coins differ: their
    // value and unit are reported separately, unscaled.
    s.coca = PlayerData::Coca * std::pow(1000.0, PlayerData::CocaUnit);
    return s;
}

std::string RunSummary::ToJson(const std::string& ended) const {
    // Text fields go through JsonQuoted, which keeps quotes and line breaks in them from breaking
    // the object. Doubles go through Number and can therefore appear as null, which a reader of
    // the summary must accept.
    std::string json = "{\"seconds\":" + Number(seconds) + ",\"frames\":" + std::to_string(frames) +
                       ",\"coins\":" + JsonQuoted(coins) + ",\"coin_value\":" + Number(coin_value) +
                       ",\"coin_unit\":" + std::to_string(coin_unit) + ",\"level\":" + std::to_string(level) +
                       ",\"highest_plane\":" + std::to_string(highest_plane) + ",\"merges\":" + std::to_string(merges) +
                       ",\"laps\":" + std::to_string(laps) + ",\"flying\":" + std::to_string(flying) +
                       ",\"boxes\":" + std::to_string(boxes) +
                       ",\"tutorial_done\":" + (tutorial_done ? "true" : "false") +
                       ",\"missions_claimed\":" + std::to_string(missions_claimed) +
                       ",\"ads_watched\":" + std::to_string(ads_watched) +
                       ",\"interstitials\":" + std::to_string(interstitials) +
                       ",\"speedup_seconds\":" + std::to_string(speedup_seconds) +
                       ",\"offline_paid\":" + std::to_string(offline_paid) + ",\"diamonds\":" + std::to_string(diamonds) +
                       ",\"bought\":" + std::to_string(bought) + ",\"coca\":" + Number(coca) +
                       ",\"spins\":" + std::to_string(spins) + ",\"bonuses\":" + std::to_string(bonuses) +
                       ",\"merge_rewards\":" + std::to_string(merge_rewards) +
                       ",\"super_merges\":" + std::to_string(super_merges);
    // The challenge keys are left out entirely when no run was played, so their absence differs
    // from a run with distance 0.
    if (challenge)
        json += ",\"challenge_level\":" + std::to_string(challenge_level) + ",\"challenge_result\":" +
                JsonQuoted(challenge_result) + ",\"distance\":" + Number(distance);
    if (!ended.empty()) json += ",\"ended\":" + JsonQuoted(ended);
    // The brace is added last because the optional keys above extend the still open object.
    return json + "}";
}

}  // namespace pelorin
