#pragma once
// The boosts of the main scene: the speed-up with its panel and HUD badge, the offline-earnings
// panel and the diamond panel with its free offer, plus the speed-up's start effect.
#include <functional>

#include "core/records/game_catalogue.h"
#include "platform/engine.h"

namespace pelorin {

class SceneObject;

struct BoostsContent {
    // Names of the panels' buttons (the bot finds them by name).
    static constexpr const char* SpeedUpTime = "SpeedUpTime";
    static constexpr const char* SpeedUpFree = "SpeedUpFree";
    static constexpr const char* SpeedUpDiamonds = "SpeedUpDiamonds";
    static constexpr const char* SpeedUpClose = "SpeedUpClose";
    static constexpr const char* OfflineDouble = "OfflineDouble";
    static constexpr const char* OfflineCollect = "OfflineCollect";
    static constexpr const char* DiamondOfferFree = "DiamondOfferFree";
    static constexpr const char* DiamondClose = "DiamondClose";
    static constexpr const char* WheelSpin = "WheelSpin";
    static constexpr const char* WheelClose = "WheelClose";
    static constexpr const char* WheelRewardTap = "WheelRewardTap";
    static constexpr const char* MergeRewardCollect = "MergeRewardCollect";
    static constexpr const char* MergeRewardVideo = "MergeRewardVideo";
    static constexpr const char* MergeRewardDiamonds = "MergeRewardDiamonds";
    static constexpr const char* SuperMergeVideo = "SuperMergeVideo";
    static constexpr const char* SuperMergeClose = "SuperMergeClose";
    static constexpr const char* BonusObject = "BonusObject";
    static constexpr const char* BonusWatchAds = "BonusWatchAds";
    static constexpr const char* BonusClose = "BonusClose";
    static constexpr const char* UnlockShare = "UnlockShare";
    static constexpr const char* UnlockClose = "UnlockClose";

    // The managers and their panels; before the track, which asks for a running boost as it wakes.
    static void Build(const GameCatalogue::Tables& tables);
    // The badge over the HUD's speed-up button: the button while no boost runs, the time left
    // (which opens the panel too) while one does.
    static void BuildSpeedUpBadge(SceneObject* row, SceneObject* button, std::function<void()> open);
    // The effect shown when a boost was started in the panel, for its pool.
    static Template DisplaySpeedUp();

private:
    static void BuildSpeedUp(SceneObject* canvas);
    static void BuildOffline(SceneObject* canvas, const GameCatalogue::Tables& tables);
    static void BuildDiamonds(SceneObject* canvas, const GameCatalogue::Tables& tables);
    static void BuildWheel(SceneObject* canvas, const GameCatalogue::Tables& tables);
    static void BuildMergeReward(SceneObject* canvas);
    static void BuildSuperMerge(SceneObject* canvas);
    static void BuildBonus(SceneObject* canvas, const GameCatalogue::Tables& tables);
    static void BuildUnlock(SceneObject* canvas, const GameCatalogue::Tables& tables);
};

}  // namespace pelorin
