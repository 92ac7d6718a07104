// The ad placement manager: rewarded placements grant once and only for a video watched to the
// end, one frame after the app is back; one interstitial in eleven requests; the start-up
// interstitial at 10 seconds, then "MainScene" and the banner.
#include <gtest/gtest.h>

#include "ads_tracking/ads_fixture.h"
#include "testkit/lifecycle_probe.h"
#include "ads_tracking/ad_placement_manager.h"
#include "core/entry/ad_placement_manager_extension.h"

namespace pelorin::testing {
namespace {

using Ad = ScriptedAdNetwork::ScriptedAd;

// Holds one running manager and a grant counter shared by the tests. The ad references come from
// the scripted network, so a test can set an ad's state or close it by hand.
class AdPlacementTest : public AdsFixture, public ::testing::Test {
protected:
    AdPlacementTest() {
        placements_ = &Add<AdPlacementManager>("AdPlacementManager");
        world_.Step();  // its first frame: the start-up interstitial loads
    }
    Ad& Rewarded() { return *network_->Last(AdFormat::Rewarded); }
    // Searched by unit id, which tells this unit from the splash one. A missing unit throws, so
    // the test fails with a message instead of dereferencing null.
    Ad& Interstitial() {
        for (auto& ad : network_->ads)
            if (ad->unitId == "DefaultInterstitial") return *ad;
        throw std::logic_error("no interstitial");
    }
    // Null when the manager made no such unit; check the result before using it.
    Ad* Splash() {
        for (auto& ad : network_->ads)
            if (ad->unitId == "SplashInterstitial") return ad.get();
        return nullptr;
    }
    Ad* Banner() { return network_->Last(AdFormat::Banner); }

    AdPlacementManager* placements_ = nullptr;
    int grants_ = 0;
    // Each callback adds 1 to the same counter, so an action that ran twice would show as 2.
    std::function<void()> Grant() {
        return [this] { ++grants_; };
    }
};

TEST_F(AdPlacementTest, WatchedToTheEndGrantsOnceOneFrameAfterTheResume) {
    AdPlacementManagerExtension::ShowRewardedAd("FreeSpeedUp", Grant());
    ASSERT_TRUE(Rewarded().showing);
    // The placement already has an action waiting under the video. The repeated request must
    // neither raise the no-ads alert nor lead to a second grant.
    AdPlacementManagerExtension::ShowRewardedAd("FreeSpeedUp", Grant());  // a second tap under the video
    EXPECT_EQ(Alerts(), 0);
    Rewarded().Finish(true);  // closes and resumes the app
    EXPECT_EQ(grants_, 0) << "not in the frame of the resume";
    world_.Step();
    EXPECT_EQ(grants_, 1);
    EXPECT_EQ(Events("FreeSpeedUpCompleted"), 1);
    // Late and repeated completions find the action spent.
    placements_->OnRewardedAdCompleted(AdPlacementManager::HouseNetwork, "FreeSpeedUp");
    // Another resume and three more frames give a leftover action time to run; the counts must
    // stay at 1.
    world_.GetEngine().SendApplicationPause(false);
    world_.Step(3);
    EXPECT_EQ(grants_, 1);
    EXPECT_EQ(Events("FreeSpeedUpCompleted"), 1);
    EXPECT_TRUE(World().Logs().Contains("OnRewardedAdCompleted=>FreeSpeedUp"));
}

TEST_F(AdPlacementTest, ASkippedVideoGrantsNothingAndIsRecorded) {
    AdPlacementManagerExtension::ShowRewardedAd("MergeReward", Grant());
    Rewarded().Finish(false);
    // The skip is handled after the resume, so frames must pass before the event is counted and
    // before the late completion is tried.
    world_.Step(2);
    EXPECT_EQ(Events("RewardedAdSkipped"), 1);
    placements_->OnRewardedAdCompleted(AdPlacementManager::HouseNetwork, "MergeReward");  // too late
    EXPECT_EQ(grants_, 0);
    EXPECT_EQ(Events("MergeRewardCompleted"), 0);
}

TEST_F(AdPlacementTest, NoReadyOrPlayableVideoShowsTheNoAdsAlert) {
    Rewarded().loaded = false;  // no video has filled
    network_->fill = false;
    placements_->ShowRewardedAd("Early", Grant());
    EXPECT_EQ(Alerts(), 1);
    // One load from the set-up plus one from the refused request makes 2. With fill off, the new
    // load brings no video.
    EXPECT_EQ(Rewarded().loads, 2) << "a new load is asked for";
    network_->fill = true;
    // Loading works again but playing fails, so the second alert comes from the other path: a
    // video that was ready and did not start.
    network_->failShows = true;
    Rewarded().Load();
    placements_->ShowRewardedAd("Broken", Grant());  // loaded, but it cannot be played
    EXPECT_EQ(Alerts(), 2);
    // Completions for both refused placements arrive afterwards. Neither action may still be
    // waiting, or the player would be paid without a video.
    placements_->OnRewardedAdCompleted(AdPlacementManager::HouseNetwork, "Early");
    placements_->OnRewardedAdCompleted(AdPlacementManager::HouseNetwork, "Broken");
    EXPECT_EQ(grants_, 0);
}

TEST_F(AdPlacementTest, AnActionWhoseOwnerIsGoneDoesNothing) {
    SceneObject* panel = world_.GetEngine().CreateObject("Panel");
    auto& owner = panel->AddComponent<LifecycleProbe>();
    AdPlacementManagerExtension::ShowRewardedAd(&owner, "WatchAdsAddDiamonds", Grant());
    // The owner must be gone before the video ends. The step after this lets the destruction take
    // effect, so the completion meets a dead owner and records no completed event either.
    Destroy(panel);  // its scene went while the video played
    world_.Step();
    Rewarded().Finish(true);
    world_.Step(2);
    EXPECT_EQ(grants_, 0);
    EXPECT_EQ(Events("WatchAdsAddDiamondsCompleted"), 0);
}

TEST_F(AdPlacementTest, ALaterRequestForThePlacementReplacesItsAction) {
    // This action adds 10 and the later one adds 1, so the final count tells which ran: 1 means
    // only the replacement, while 10 or 11 would mean the skipped request's action survived.
    placements_->ShowRewardedAd("DoSpinLuckyWheel", [this] { grants_ += 10; });
    Rewarded().Finish(false);
    world_.Step(2);
    placements_->ShowRewardedAd("DoSpinLuckyWheel", Grant());
    Rewarded().Finish(true);
    world_.Step(2);
    EXPECT_EQ(grants_, 1);
    // The placement itself stays registered after its action has been spent.
    EXPECT_NE(placements_->FindPlacement("DoSpinLuckyWheel"), nullptr);
}

TEST_F(AdPlacementTest, OneInterstitialInElevenRequests) {
    struct Case {
        bool ready;
        int shows;
    };
    // Both cases run on the same manager, so the second pass relies on the first having put the
    // request count back to 0.
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.ready ? "ready" : "not ready");
        Interstitial().loaded = c.ready;
        // Shows and events add up over the passes, so they are compared with their values at the
        // start of the pass.
        int before = Interstitial().shows, events = Events("ShowInterstitialAd");
        // Requests 1 to 10 show nothing, even with an ad loaded; request 11 is the one that tries.
        // If no ad is ready then, that turn is lost and ten more quiet requests follow.
        for (int i = 0; i < 10; ++i) AdPlacementManagerExtension::ShowInterstitialAd();
        EXPECT_EQ(Interstitial().shows, before);
        AdPlacementManagerExtension::ShowInterstitialAd();
        EXPECT_EQ(Interstitial().shows - before, c.shows);
        EXPECT_EQ(Events("ShowInterstitialAd") - events, c.shows);
        EXPECT_EQ(placements_->count, 0) << "the count restarts either way";
        // Closes the ad and lets the resume pass, so the next case does not begin under an open
        // ad.
        if (Interstitial().showing) Interstitial().Finish(true);
        world_.Step(2);
    }
}

TEST_F(AdPlacementTest, StartUpInterstitialAtTenSecondsThenMainSceneAndBanner) {
    ASSERT_TRUE(Splash() && Splash()->loaded);
    // 9.9 seconds and then 0.2 more put the two checks on either side of the 10 second mark.
    world_.StepSeconds(9.9);
    EXPECT_FALSE(Splash()->showing);
    world_.StepSeconds(0.2);
    ASSERT_TRUE(Splash()->showing);
    EXPECT_EQ(Events("ShowSplashInterstitialAd"), 1);
    // The "MainScene" event must wait for the interstitial to close, not merely for it to open.
    EXPECT_EQ(Events("MainScene"), 0);
    Splash()->Finish(true);
    world_.Step(2);
    EXPECT_EQ(Events("MainScene"), 1);
    EXPECT_TRUE(placements_->IsSplashDone());
    ASSERT_TRUE(Banner());
    EXPECT_TRUE(Banner()->visible);
}

// Makes no manager of its own, so a test can set up the network before the manager asks for its
// first ads.
class AdPlacementNoSplash : public AdsFixture, public ::testing::Test {};

TEST_F(AdPlacementNoSplash, AStartUpInterstitialNotLoadedByTenSecondsGoesStraightToTheBanner) {
    // Must come before the manager is added; otherwise the start-up interstitial would load by
    // itself and be shown at 10 seconds.
    network_->autoLoad = false;
    Add<AdPlacementManager>("AdPlacementManager");
    world_.StepSeconds(10.1);
    EXPECT_EQ(Events("ShowSplashInterstitialAd"), 0);
    EXPECT_EQ(Events("MainScene"), 1);
    Ad* banner = network_->Last(AdFormat::Banner);
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->visible);
    banner->FinishLoad(true);  // shown as soon as it has loaded
    EXPECT_TRUE(banner->visible);
}

TEST_F(AdPlacementNoSplash, ASecondManagerLeavesTheFirstInPlace) {
    auto& first = Add<AdPlacementManager>("AdPlacementManager");
    Add<AdPlacementManager>("AdPlacementManager");
    world_.Step();
    EXPECT_EQ(AdPlacementManager::instance.Get(), &first);
    int grants = 0;
    AdPlacementManagerExtension::ShowRewardedAd("FreeSpeedUp", [&] { ++grants; });
    // The request went through the extension while two managers had been added. One grant shows
    // that the second did not answer as well.
    network_->Showing()->Finish(true);
    world_.Step(2);
    EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace pelorin::testing
