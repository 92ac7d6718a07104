// The ads manager: caller callbacks are delivered one frame after the app is back from the ad,
// each pair at most once; show requests with nothing loaded fail at once; the banner waits for
// its load and then for the next ShowBanner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads_tracking/ads_fixture.h"
#include "ads_tracking/ads_manager.h"
#include "core/entry/ad_manager_extension.h"

namespace pelorin::testing {
namespace {

using Ad = ScriptedAdNetwork::ScriptedAd;
using Ext = AdManagerExtension;

// The manager is made by Make() and not by the constructor, so a test can run without one or
// change the network's loading first.
class AdsManagerTest : public AdsFixture, public ::testing::Test {
protected:
    void Make() { manager_ = &Add<AdsManager>("AdsManager"); }
    Ad& Of(AdFormat format) { return *network_->Last(format); }
    // Notes are kept in the order they arrive, so comparing the whole list checks which callback
    // ran, how often and in what order.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes_.push_back(what); };
    }
    AdsManager* manager_ = nullptr;
    std::vector<std::string> notes_;
};

TEST_F(AdsManagerTest, WithoutAManagerRequestsFailAtOnceAndNothingIsAvailable) {
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    // The failure callback is empty on purpose: a refused request must cope with that, and only
    // the rewarded request's "failed" is noted.
    Ext::ExecuteFullScreenAds(nullptr, Note("done"), {});
    Ext::ExecuteBanner(nullptr);
    EXPECT_EQ(notes_, std::vector<std::string>{"failed"});
    EXPECT_FALSE(Ext::IsRewardVideoAvailable(nullptr) || Ext::IsVideoAvailable(nullptr) ||
                 Ext::IsFullScreenAvailable(nullptr));
}

TEST_F(AdsManagerTest, ARewardedVideoWatchedToTheEndCompletesOnceAfterTheResume) {
    Make();
    ASSERT_TRUE(Ext::IsRewardVideoAvailable(nullptr));
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    EXPECT_EQ(Events("Rewarded"), 1);
    Of(AdFormat::Rewarded).Finish(true);
    EXPECT_TRUE(notes_.empty()) << "delivered one frame after the resume";
    world_.Step();
    EXPECT_EQ(notes_, std::vector<std::string>{"done"});
    // The pair was cleared: a late result reaches no one.
    manager_->DoFailedRewardVideo();
    manager_->DoCompletedRewardVideo();
    EXPECT_EQ(notes_, std::vector<std::string>{"done"});
    EXPECT_TRUE(Ext::IsRewardVideoAvailable(nullptr)) << "reloaded after it was watched";
}

TEST_F(AdsManagerTest, ARewardedVideoClosedEarlyFailsOnTheResume) {
    Make();
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    // The early close already counts as a result, but the failure waits for the frame after the
    // resume just as a completion does.
    Of(AdFormat::Rewarded).Finish(false);
    world_.Step();
    EXPECT_EQ(notes_, std::vector<std::string>{"failed"});
}

TEST_F(AdsManagerTest, NothingLoadedFailsBeforeTheCallReturnsAndStartsALoad) {
    // Set before Make() so that the manager's first loads stay pending until the test finishes
    // them.
    network_->autoLoad = false;
    Make();
    // Counted after the manager has started its own load. An unchanged count later means the
    // refused request did not start a second load over the pending one.
    int loads = Of(AdFormat::Rewarded).loads;
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    EXPECT_EQ(notes_, std::vector<std::string>{"failed"});
    EXPECT_EQ(Of(AdFormat::Rewarded).loads, loads) << "the load already running goes on";
    // No video callbacks are registered yet, so this failure reaches nobody. The single "video
    // failed" below comes from the request made afterwards.
    Of(AdFormat::Video).FinishLoad(false);  // a failed load delivers the failure of its kind
    Ext::ExecuteVideoAds(nullptr, Note("video done"), Note("video failed"));
    EXPECT_EQ(notes_, (std::vector<std::string>{"failed", "video failed"}));
}

TEST_F(AdsManagerTest, TwoFullScreenRequestsBeforeTheResumeDeliverOnlyTheSecondPair) {
    Make();
    Ext::ExecuteFullScreenAds(nullptr, Note("first done"), Note("first failed"));
    Ad& ad = Of(AdFormat::Interstitial);
    // Replaces the waiting pair without showing another ad, which is why the "Interstitial" event
    // is still counted once. The first pair gets neither a completion nor a failure.
    manager_->RegisterEventFullScreen(Note("second done"), Note("second failed"));
    ad.Finish(true);
    world_.Step();
    EXPECT_EQ(notes_, std::vector<std::string>{"second done"});
    EXPECT_EQ(Events("Interstitial"), 1);
}

TEST_F(AdsManagerTest, AResumeWithoutAnAdDeliversNothing) {
    Make();
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));  // shown, not yet closed
    // The app goes away and comes back while the video is still open. The resume alone must not be
    // taken for a result, so even three frames later both callbacks are still waiting.
    world_.GetEngine().SendApplicationPause(true);
    world_.GetEngine().SendApplicationPause(false);
    world_.Step(3);
    EXPECT_TRUE(notes_.empty());
}

TEST_F(AdsManagerTest, TheBannerWaitsForItsLoadAndThenForTheNextShow) {
    network_->autoLoad = false;
    Make();
    Ad& banner = Of(AdFormat::Banner);
    // Compared at the end: neither the early show request nor the later successful one may start
    // another load.
    int loads = banner.loads;
    Ext::ExecuteBanner(nullptr);
    EXPECT_FALSE(banner.visible);
    banner.FinishLoad(true);
    EXPECT_FALSE(banner.visible) << "a loaded banner stays hidden";
    EXPECT_EQ(Events("Banner"), 0);
    // The earlier request is not remembered, so the banner and its event need this second call
    // after the load.
    Ext::ExecuteBanner(nullptr);
    EXPECT_TRUE(banner.visible);
    EXPECT_EQ(Events("Banner"), 1);
    EXPECT_EQ(banner.loads, loads);
}

TEST_F(AdsManagerTest, AManagerGoneMidAdLeavesItsCallersAlone) {
    Make();
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    // The reference is taken while the manager lives, because the ad has to be finished after the
    // manager is gone.
    Ad& ad = Of(AdFormat::Rewarded);
    // Destroyed with the callbacks still waiting. The step completes the destruction before the ad
    // ends, so the result has no manager to pass through.
    Destroy(&manager_->GetObject());
    world_.Step();
    ad.Finish(true);
    world_.Step(2);
    EXPECT_TRUE(notes_.empty());
    Ext::ExecuteRewardAds(nullptr, Note("done"), Note("failed"));
    EXPECT_EQ(notes_, std::vector<std::string>{"failed"}) << "no manager: the failure at once";
}

}  // namespace
}  // namespace pelorin::testing
