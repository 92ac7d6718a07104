#pragma once
// The missions of the main scene: the mission manager with the authored lists, the mission panel
// over the HUD, and the templates of its rows and reward cells (pooled).
#include "core/records/game_catalogue.h"
#include "platform/engine.h"

namespace pelorin {

class SceneObject;

struct MissionContent {
    static constexpr float RowWidth = 620;
    static constexpr float RowHeight = 128;

    static void Build(const GameCatalogue::Tables& tables);
    static Template Row();
    static Template RewardCell();
    // The count of waiting claims on the HUD's missions button.
    static void BuildBadge(SceneObject& missionButton);
};

}  // namespace pelorin
