#pragma once
// Rewards with visible feedback: experience and level-up, and the coins and diamonds that fly
// from where they were earned to their HUD counter, ending in a firework and a sound.
#include <functional>

#include "board/i_reward_effects.h"
#include "core/entry/entry_point.h"
#include "core/singleton.h"
#include "platform/math.h"
#include "core/ids/audio_enums.h"
#include "core/ids/pool_enums.h"

namespace pelorin {

class GameActionManager : public Singleton<GameActionManager>, public IRewardEffects {
public:
    static constexpr int MaxFlyingDiamonds = 10;
    static constexpr float Scatter = 2.0f;  // how far from the start the icons appear

    void Awake() override;

    void SetExp(int exp) override;
    void LevelUp();
    // `OnCompleted` (may be empty) runs when the last icon arrives.
    void InstanceFxDiamonds(Vector3 startPosition, Vector3 endPosition, int quantity,
                            std::function<void()> OnCompleted) override;
    void InstanceFxCoins(Vector3 startPosition, Vector3 endPosition, int quantity,
                         std::function<void()> OnCompleted);
    void InstanceFxFireWork(Vector3 position) override;

    // Timed earning bonuses.
    void SetMultiRewardCoins(int time);
    void SetDoubleMultiRewardCoins();

    // How one kind of reward icon flies.
    struct Flight {
        PoolEnums::PoolId pool;
        AudioEnums::SoundId sound;
        bool shakeCoins;  // on arrival, after the caller's completion
        float scaleTime;  // growing in
        float startStep;  // between two icons starting
        float moveDelay;  // after growing in
        float moveTime;
    };

private:
    EntryToken entry_;
    void Fly(const Flight& flight, Vector3 startPosition, Vector3 endPosition, int n,
             std::function<void()> OnCompleted);
};

}  // namespace pelorin
