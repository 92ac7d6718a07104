#pragma once
// The head-up display as the board uses it: effect targets and the challenge label. The HUD
// implements it; the board works, without those touches, in a scene that has none.
#include "platform/engine.h"
#include "platform/math.h"

namespace pelorin {

class IBoardHud {
public:
    virtual ~IBoardHud() = default;

    // World position of the level text, where the experience stars of a merge fly.
    virtual Vector3 GetPositionHubExp() = 0;
    // World position of the diamond counter.
    virtual Vector3 GetPositionHubDiamonds() = 0;
    // World position of the board's coin counter, where paid coins fly.
    virtual Vector3 GetPositionHubCoins() const { return Vector3::Zero(); }
    // Shows the stored challenge level on the challenge button.
    virtual void HideChallengeBtn() = 0;

    // The first active one in the loaded scenes, or null.
    static IBoardHud* Find() {
        return Engine::HasCurrent() ? Engine::Current().FindObjectOfType<IBoardHud>() : nullptr;
    }
};

}  // namespace pelorin
