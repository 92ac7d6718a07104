/*
 * Plays the boost panels by faking pointer taps. Each frame Update does the first thing that
 * applies: it sends a queued press or release, waits out a video, yields to the board bot, counts
 * down a pause, or asks Decide for the next tap. Decide tries the handlers of open panels in a
 * fixed order and opens a new panel last. Handlers act on a panel through TapNamed, which queues
 * steps for later frames, while tried flags and try counters keep them from pressing the same
 * offer without end.
 */
#include "headless/boost_bot.h"

#include "ads_tracking/rate_script.h"

#include "board/game_manager.h"
#include "boosts/bonus_manager.h"
#include "boosts/diamond_manager.h"
#include "boosts/unlock_manager.h"
#include "platform/camera.h"
#include "core/ids/tutorial_enums.h"
#include "boosts/merge_reward_manager.h"
#include "boosts/super_merge_manager.h"
#include "boosts/wheel_lucky_manager.h"
#include "boosts/offline_manager.h"
#include "boosts/speed_up_manager.h"
#include "core/game_config.h"
#include "headless/bot_player.h"
#include "persistence/player_data.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "scenes/boosts_content.h"

namespace pelorin {

namespace {

double Now() { return Engine::Current().UnscaledTime(); }

}  // namespace

void BoostBot::Update() {
    Engine& engine = GetObject().GetEngine();
    // A tap is two steps, so it spans two frames: press, then release. The think pause starts only
    // after the release.
    if (!steps_.empty()) {
        bool down = steps_.front();
        steps_.pop_front();
        engine.GetInput().SetPointer(down, at_);
        if (steps_.empty()) wait_ = ThinkFrames;
        return;
    }
    if (waitingForVideo_) {
        if (Now() < videoUntil_) return;
        waitingForVideo_ = false;
    }
    // A board bot on the same object goes first: nothing is decided until it is idle. Without one,
    // this check passes.
    const BotPlayer* board = GetObject().GetComponent<BotPlayer>();
    if (board && !board->IsIdle()) return;
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // A decision that returned false pauses before the next. One that returned true without a tap,
    // as for a busy wheel, is asked again next frame.
    if (!Decide()) wait_ = ThinkFrames;
}

// The first handler to return true ends the chain. False means that its panel is closed or its tap
// could not be queued, and the next handler gets its chance.
bool BoostBot::Decide() {
    // The rating panel first: it opens over the unlock card that asked for it.
    return OnRatePanel() || OnOfflinePanel() || OnUnlockCard() || OnMergeRewardPanel() || OnSuperMergePanel() ||
           OnSpeedUpPanel() || OnDiamondPanel() || OnWheelPanel() || OnBonusPanel() || OpenPanels();
}

// Can follow the queuing of a tap: Update drains the steps before it looks at this wait, so the
// press and release still go out.
void BoostBot::WaitForVideo() {
    waitingForVideo_ = true;
    videoUntil_ = Now() + VideoWait;
}

bool BoostBot::OnWheelPanel() {
    WheelLuckyManager* wheel = WheelLuckyManager::Instance.Get();
    if (!wheel || !wheel->IsEnable) return false;
    if (wheel->IsReadyToGetReward) return TapNamed(BoostsContent::WheelRewardTap);
    if (wheel->IsBusy) return true;  // turning or revealing: watch it
    if (!triedSpin_ && PlayerData::_LastNumberTurnSpin > 0) {
        // Set before the tap, so a failed tap uses up the try as well and the wheel is closed;
        // OpenPanels clears it for the next opening.
        triedSpin_ = true;
        if (TapNamed(BoostsContent::WheelSpin)) {
            WaitForVideo();
            return true;
        }
    }
    return TapNamed(BoostsContent::WheelClose);
}

bool BoostBot::OnUnlockCard() {
    UnlockManager* unlock = UnlockManager::Instance.Get();
    if (!unlock || !unlock->IsEnable()) return false;
    return TapNamed(BoostsContent::UnlockClose);
}

bool BoostBot::OnRatePanel() {
    const RateScript* rate = GetObject().GetEngine().FindObjectOfType<RateScript>();
    if (!rate || !rate->IsEnable) return false;
    return TapNamed("Later");
}

bool BoostBot::OnBonusPanel() {
    BonusManager* bonus = BonusManager::Instance.Get();
    if (!bonus || !bonus->IsEnable) return false;
    if (!triedBonus_) {
        triedBonus_ = true;
        if (TapNamed(BoostsContent::BonusWatchAds)) {
            WaitForVideo();
            return true;
        }
    }
    return TapNamed(BoostsContent::BonusClose);
}

bool BoostBot::OnMergeRewardPanel() {
    MergeRewardManager* reward = MergeRewardManager::Instance.Get();
    UIMergeRewardManager* ui = reward ? reward->mUI_MergeReward.Get() : nullptr;
    if (!ui || !ui->IsShown()) {
        mergeRewardTries_ = 0;
        return false;
    }
    // Each try counts whether or not the button could be tapped, so the panel ends at the plain
    // collect. The count starts again once the panel is hidden.
    if (mergeRewardTries_ < OfferTries) {
        ++mergeRewardTries_;
        if (TapNamed(BoostsContent::MergeRewardVideo)) {
            WaitForVideo();
            return true;
        }
    }
    return TapNamed(BoostsContent::MergeRewardCollect);
}

bool BoostBot::OnSuperMergePanel() {
    SuperMergeManager* merge = SuperMergeManager::Instance.Get();
    UISuperMergeManager* ui = merge ? merge->mUI_superMergeMgr.Get() : nullptr;
    if (!ui || !ui->IsShown()) {
        superMergeTries_ = 0;
        return false;
    }
    // Same counting as for the merge reward, but once the tries are spent the panel is closed.
    if (superMergeTries_ < OfferTries) {
        ++superMergeTries_;
        if (TapNamed(BoostsContent::SuperMergeVideo)) {
            WaitForVideo();
            return true;
        }
    }
    return TapNamed(BoostsContent::SuperMergeClose);
}

bool BoostBot::OnOfflinePanel() {
    OfflineManager* offline = OfflineManager::Instance.Get();
    UIOfflineManager* ui = offline ? offline->_UiOfflineManager.Get() : nullptr;
    if (!offline || !offline->HasUnpaidOffer() || !ui || !ui->IsShown()) {
        doubleTries_ = 0;
        return false;
    }
    // The first videos may not have loaded yet when the board starts: a few tries, a while apart.
    if (doubleTries_ < DoubleTries && ui->_IsWatchAds) {
        ++doubleTries_;
        // A button that cannot be tapped returns false here instead of falling through, so the
        // single amount is not taken while tries remain.
        if (!TapNamed(BoostsContent::OfflineDouble)) return false;
        waitingForVideo_ = true;
        videoUntil_ = Now() + VideoWait;
        return true;
    }
    // No video came (or none was watched to the end): the single amount.
    if (!TapNamed(BoostsContent::OfflineCollect)) return false;
    ++offlineTaken;
    return true;
}

bool BoostBot::OnSpeedUpPanel() {
    SpeedUpManager* speedUp = SpeedUpManager::Instance.Get();
    UISpeedUpManager* ui = speedUp ? speedUp->_UiSpeedUpManager.Get() : nullptr;
    if (!ui || !ui->IsEnable) return false;
    if (!triedSpeedUp_ && !SpeedUpManager::IsFull()) {
        triedSpeedUp_ = true;
        // Pays with diamonds when there are enough and otherwise takes the free offer, the one
        // branch that waits for a video.
        if (PlayerData::Diamonds >= GameConfig::_DiamondBuySpeedUp) {
            if (TapNamed(BoostsContent::SpeedUpDiamonds)) {
                ++speedUps;
                return true;
            }
        } else if (TapNamed(BoostsContent::SpeedUpFree)) {
            ++speedUps;
            waitingForVideo_ = true;
            videoUntil_ = Now() + VideoWait;
            return true;
        }
    }
    return TapNamed(BoostsContent::SpeedUpClose);
}

bool BoostBot::OnDiamondPanel() {
    DiamondManager* diamonds = DiamondManager::Instance.Get();
    UIDiamondManager* ui = diamonds ? diamonds->_UiDiamondManager.Get() : nullptr;
    if (!diamonds || !diamonds->IsEnable || !ui) return false;
    const DiamondItemView* offer = ui->_ItemViewFree.Get();
    // A locked offer does not use up the try.
    if (!triedOffer_ && offer && !offer->IsLocked) {
        triedOffer_ = true;
        if (TapNamed(BoostsContent::DiamondOfferFree)) {
            ++diamondOffers;
            waitingForVideo_ = true;
            videoUntil_ = Now() + VideoWait;
            return true;
        }
    }
    return TapNamed(BoostsContent::DiamondClose);
}

// Opens at most one panel per call, looking in the order speed-up, bonus, wheel, diamonds. Each
// has its own retry time and clears its tried flag, so its offer is tried once per opening.
bool BoostBot::OpenPanels() {
    GameManager* board = GameManager::Instance.Get();
    if (!board || !board->_IsReady || !board->_IsTouchReady) return false;
    double now = Now();
    if (now >= nextSpeedUp_ && !SpeedUpManager::IsEnableSpeedUp() && SpeedUpManager::Instance.Get()) {
        // Moved on before the tap, so a missing button is not looked for again until the retry
        // time has passed.
        nextSpeedUp_ = now + SpeedUpRetry;
        triedSpeedUp_ = false;
        return TapNamed("SpeedUp");
    }
    // The bonus object over the board: tapped where it stands, as a finger would.
    BonusManager* bonus = BonusManager::Instance.Get();
    // Not during the first-run lesson, which leads the finger itself.
    const bool lessonDone = PlayerData::IsTutorialCompleted(static_cast<int>(TutorialEnums::TutorialId::HowToPlayGame));
    if (bonus && lessonDone && now >= nextBonus_ && bonus->IsEnableBonusReward && !bonus->IsEnable && bonus->IsReady) {
        nextBonus_ = now + BonusRetry;
        const SceneObject* object = bonus->_TransformBonus.Get();
        const Camera* camera = Camera::Main();
        if (object && camera) {
            triedBonus_ = false;
            at_ = camera->WorldToScreenPoint(object->GetTransform().Position()).XY();
            steps_ = {true, false};
            return true;
        }
    }
    if (now >= nextWheel_ && WheelLuckyManager::Instance.Get() && PlayerData::_LastNumberTurnSpin > 0) {
        nextWheel_ = now + WheelRetry;
        triedSpin_ = false;
        return TapNamed("WheelLucky");
    }
    if (now >= nextDiamonds_ && DiamondManager::Instance.Get() &&
        DiamondManager::SecondsToWait() == 0) {
        nextDiamonds_ = now + DiamondRetry;
        triedOffer_ = false;
        return TapNamed("HubDiamonds");
    }
    return false;
}

// True means that the tap was queued, not that it has landed. The object must be active and have a
// rect; a button on it must be interactable, while an object with no button is tapped all the
// same.
bool BoostBot::TapNamed(const char* name) {
    const SceneObject* object = GetObject().GetEngine().FindByName(name);
    const RectTransform* rect = object && object->ActiveInHierarchy() ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    if (const Button* button = object->GetComponent<Button>(); button && !button->IsInteractable()) return false;
    at_ = rect->ScreenRect().Center();
    steps_ = {true, false};
    return true;
}

}  // namespace pelorin
