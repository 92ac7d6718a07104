#pragma once
// The headless player's use of the boosts, through the pointer like the rest of the bot: it takes
// the offline earnings (asking for the doubling video first), starts a speed-up for diamonds or a
// video when none runs, and takes the diamond panel's free offer when it is unlocked. It waits
// while the board bot is in a gesture, and the board bot waits while this one is.
#include <deque>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class BoostBot : public Component {
public:
    static constexpr int ThinkFrames = 6;
    static constexpr double VideoWait = 9;          // seconds for a video card to play and close
    static constexpr double SpeedUpRetry = 30;      // between two visits of the speed-up panel
    static constexpr double DiamondRetry = 60;      // between two visits of the diamond panel
    static constexpr int DoubleTries = 3;           // videos asked for before the single amount

    static constexpr double WheelRetry = 45;        // between two visits of the wheel
    static constexpr double BonusRetry = 15;        // between two taps on the bonus object
    // The bonus is left alone in the first minute, so the start (lesson, start-up interstitial,
    // first missions) plays as it always did.
    static constexpr double BonusFirst = 60;
    static constexpr int OfferTries = 2;            // videos asked for on a merge offer before the plain answer

    int speedUps = 0, offlineTaken = 0, diamondOffers = 0;

    // In a gesture of its own: the board bot keeps still.
    bool IsBusy() const { return !steps_.empty() || waitingForVideo_; }

    void Update() override;

private:
    bool Decide();
    bool OnOfflinePanel();
    bool OnSpeedUpPanel();
    bool OnDiamondPanel();
    bool OnWheelPanel();
    bool OnMergeRewardPanel();
    bool OnSuperMergePanel();
    bool OnBonusPanel();
    // The rating panel after an unlock card: the bot says "not now" (rating opens a browser).
    bool OnRatePanel();
    bool OnUnlockCard();
    bool OpenPanels();
    void WaitForVideo();
    // Taps the named interface element when it is on screen.
    bool TapNamed(const char* name);

    std::deque<bool> steps_;  // pointer down or up, all at the same place
    Vector2 at_;
    int wait_ = ThinkFrames;
    bool waitingForVideo_ = false;
    double videoUntil_ = 0;
    int doubleTries_ = 0;
    bool triedSpeedUp_ = false, triedOffer_ = false;
    double nextSpeedUp_ = 0, nextDiamonds_ = 0, nextWheel_ = 0, nextBonus_ = BonusFirst;
    bool triedSpin_ = false, triedBonus_ = false;
    int mergeRewardTries_ = 0, superMergeTries_ = 0;
};

}  // namespace pelorin
