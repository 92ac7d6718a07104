/*
 * Works out the earnings for the time away, offers them in a panel and pays them when it closes.
 * EnableOfflineProfit computes the amount and opens the panel; a watched video doubles it and then
 * closes the panel by the usual way. DisableHud ends in UpdateValueEarned, the one place that
 * grants the coins, guarded by unpaid_. Leaving or quitting the app goes through DisableHud as
 * well, unless a requested video may be the cause of the pause.
 */
#include "boosts/offline_manager.h"

#include <cmath>

#include "board/coin_grant.h"
#include "board/game_manager.h"
#include "boosts/boost_tally.h"
#include "core/entry/ad_placement_manager_extension.h"
#include "core/entry/offline_manager_extension.h"
#include "core/entry/ui_game_manager_extension.h"
#include "persistence/helper.h"
#include "persistence/player_data.h"
#include "pools_audio/sound_manager_extension.h"
#include "shell/application_manager.h"

namespace pelorin {

namespace {

// Moves the start of the next time away to now, so the same stretch isn't paid twice.
void ResetLastTimeOnline() {
    PlayerData::_LastTimeOnline = Helper::GetUtcTimeString();
    PlayerData::SaveLastTimeOnline();
}

}  // namespace

void OfflineManager::Awake() {
    Singleton::Awake();
    if (Instance.Get() != this) return;
    entry_ = OfflineManagerExtension::Entry::Install(
        {.EnableOfflineProfit = [this](double profit, int unit) { EnableOfflineProfit(profit, unit); }});
}

void OfflineManager::OnDestroy() {
    entry_.Reset();
    Singleton::OnDestroy();
}

void OfflineManager::EnableOfflineProfit(double profitPerSec, int profitUnit) {
    double elapsed = 0;
    if (PlayerData::AwaySecondsInChallenge) {
        // Back from the challenge: only its time in the background was away.
        elapsed = *PlayerData::AwaySecondsInChallenge;
        // Used up once read, so a later call measures from the last-online time again.
        PlayerData::AwaySecondsInChallenge.reset();
    } else {
        DateTime last = Helper::ParseUtcTimeString(PlayerData::_LastTimeOnline);
        elapsed = Helper::GetUtcTime().SecondsSince(last);
    }
    // A last-online time ahead of the clock (the clock was set back) counts as now.
    if (elapsed < 0) elapsed = 0;
    // Without a table this is 0 and the method returns below, so _OfflineData can be used freely
    // after that test.
    double seconds = _OfflineData ? _OfflineData->GetMaxSeconds(elapsed) : 0;
    // A profit counts as nothing when its unit is 0 and its whole part is 0: 0.9 at unit 0 is
    // nothing, 0.9 at unit 1 is not.
    bool nothing = profitUnit == 0 && static_cast<long long>(profitPerSec) == 0;
    if (seconds <= 0 || nothing) {
        ResetLastTimeOnline();
        return;
    }
    // Whole hours choose the band, while the full seconds are paid. For 9000 s the band is that of
    // 2 hours; if its fraction is 0.5, the profit per second is multiplied by 4500.
    int hours = static_cast<int>(seconds / 3600);
    float fraction = _OfflineData->GetPercentProfit(hours);
    _RevenueOffline = 0;
    _RevenueUnit = 0;
    Helper::AddValue(_RevenueOffline, _RevenueUnit, profitPerSec, profitUnit, seconds * fraction);
    unpaid_ = true;
    // A fresh flag for each offer, so a video asked for under an earlier one no longer matches.
    offer_ = std::make_shared<bool>(true);
    UIOfflineManager* ui = _UiOfflineManager.Get();
    if (ui) {
        if (ApplicationManager* app = ApplicationManager::InstanceAwake())
            ui->UpdateTextRevenue(app->AppendFromUnit(_RevenueOffline, _RevenueUnit, false));
        ui->EnableWatchAds();
    }
    EnableOfflineManager();
}

void OfflineManager::EnableOfflineManager() {
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->SetDialog(this);
    EnableHud();
}

void OfflineManager::EnableHud() {
    if (UIOfflineManager* ui = _UiOfflineManager.Get()) ui->EnableHud();
    if (GameManager* board = GameManager::InstanceAwake()) board->DisableTouch();
    UIGameManagerExtension::EnableHubCoins();
}

void OfflineManager::DisableOfflineManager() {
    SoundManagerExtension::PlayAudioSound(this, AudioEnums::SoundId::TapOnButton);
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    DisableHud();
}

void OfflineManager::DisableHud() {
    UIOfflineManager* ui = _UiOfflineManager.Get();
    // Read before Close, which changes it; without a panel an unpaid amount counts as open.
    bool shown = ui ? ui->IsShown() : unpaid_;
    if (ui) ui->Close();
    if (shown) {
        if (GameManager* board = GameManager::InstanceAwake()) board->EnableTouch();
        UIGameManagerExtension::EnableHubLevel();
    }
    // Runs even when no panel was shown, so an amount offered can't be lost by closing. Once paid
    // it does nothing.
    UpdateValueEarned();
}

void OfflineManager::WatchAdsForRevenue() {
    if (!unpaid_) return;
    // Set before the ad is requested, because the ad may pause the app, and that pause must not
    // pay the single amount and end the offer.
    videoPending_ = true;
    std::shared_ptr<bool> offer = offer_;
    Ref<OfflineManager> self(this);
    AdPlacementManagerExtension::ShowRewardedAd(PlacementWatchAdsForRevenue, [self, offer] {
        // A completion after the offer was paid (or reported twice) doubles nothing.
        OfflineManager* manager = self.Get();
        if (!manager || !offer || !*offer || manager->offer_ != offer) return;
        manager->OnWatchAdsCompleted();
    });
}

void OfflineManager::OnWatchAdsCompleted() {
    if (!unpaid_) return;
    videoPending_ = false;
    _RevenueOffline *= 2;
    // Brings the doubled amount back into its unit: 600 at unit 0 becomes 1200, then 1.2 at unit
    // 1. Exactly 1000 stays as it is.
    while (_RevenueOffline > 1000) {
        _RevenueOffline /= 1000;
        ++_RevenueUnit;
    }
    if (UIOfflineManager* ui = _UiOfflineManager.Get()) {
        ui->DisableWatchAds();
        if (ApplicationManager* app = ApplicationManager::InstanceAwake())
            ui->UpdateTextRevenue(app->AppendFromUnit(_RevenueOffline, _RevenueUnit, false));
    }
    // Closing does the paying, so the doubling has to be finished before this call.
    DisableOfflineManager();
}

void OfflineManager::UpdateValueEarned() {
    if (!unpaid_) return;
    // Cleared before the grant, together with the shared flag, so neither another close nor a late
    // video can pay again.
    unpaid_ = false;
    if (offer_) *offer_ = false;
    // The coins are the player's from now on; the fly-in only shows them arriving.
    GrantCoins(this, _RevenueOffline, _RevenueUnit, FlyingCoins);
    ResetLastTimeOnline();
    ++BoostTally::offlinePaid;
}

void OfflineManager::PayOnLeaving() {
    if (!unpaid_) return;
    if (ApplicationManager* app = ApplicationManager::InstanceAwake()) app->UnSetDialog(this);
    // Pays the amount by way of UpdateValueEarned; the balances are saved afterwards so that they
    // include it.
    DisableHud();
    PlayerData::SaveExactBalances();
}

void OfflineManager::OnApplicationPause(bool paused) {
    if (!paused) {
        // Back from the video (or from elsewhere): its result, if any, follows.
        videoPending_ = false;
        return;
    }
    // With a video pending the offer stays open through the pause, and its completion can still
    // double the amount.
    if (!videoPending_) PayOnLeaving();
}

void OfflineManager::OnApplicationQuit() { PayOnLeaving(); }

}  // namespace pelorin
