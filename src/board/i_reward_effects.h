#pragma once
// The reward effects and experience as the board uses them. The effects manager implements it;
// without one, merges grant no experience and won diamonds arrive without the fly-in.
#include <functional>

#include "platform/engine.h"
#include "platform/math.h"

namespace pelorin {

class IRewardEffects {
public:
    virtual ~IRewardEffects() = default;

    // Adds experience; a full bar raises the player level (which grows the board).
    virtual void SetExp(int exp) = 0;
    virtual void InstanceFxFireWork(Vector3 position) = 0;
    // Up to ten diamonds fly from start to end; `OnCompleted` (may be empty) runs when the last lands.
    virtual void InstanceFxDiamonds(Vector3 startPosition, Vector3 endPosition, int quantity,
                                    std::function<void()> OnCompleted) = 0;
    // Coins fly from start to end; `OnCompleted` runs when the last lands. Without the effect it
    // runs at once, so a counter that waits for it is still refreshed.
    virtual void InstanceFxCoins(Vector3 startPosition, Vector3 endPosition, int quantity,
                                 std::function<void()> OnCompleted) {
        if (OnCompleted) OnCompleted();
    }

    // The first active one in the loaded scenes, or null.
    static IRewardEffects* Find() {
        return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<IRewardEffects>() : nullptr;
    }
};

}  // namespace pelorin
