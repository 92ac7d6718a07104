#pragma once
// The main HUD: the top bar (level and experience, or the coin counter above open panels; coca and
// diamonds), the board's coin counter and profit per second under it, the challenge and settings
// buttons, and the bottom row (shop, speed-up, the get-reward button with its bar, lucky wheel,
// missions).
namespace pelorin {

class AnimationPlayer;
class SceneObject;
class UIGameManager;

struct HudContent {
    static constexpr const char* RewardButton = "GetReward";
    static constexpr const char* ChallengeButton = "ChallengeBtn";

    struct Built {
        UIGameManager* hud = nullptr;
        AnimationPlayer* coinShake = nullptr;  // the coin counter's shake
    };
    static Built Build();

private:
    static void BuildTopBar(UIGameManager& hud, SceneObject* canvas);
    static void BuildTopButtons(UIGameManager& hud, SceneObject* canvas);
    static void BuildBottomRow(UIGameManager& hud, SceneObject* canvas);
    static AnimationPlayer* BuildBoardCounters(UIGameManager& hud);
};

}  // namespace pelorin
