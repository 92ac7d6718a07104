// House ads: loads take about a second and follow the fill mode; a rewarded card grants only when
// its countdown of unscaled time reached 0; an interstitial's Close comes after 3 seconds; a shown
// card pauses the app and its Close resumes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "platform/sdk/house_ad_network.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "testkit/lifecycle_probe.h"
#include "testkit/test_world.h"

namespace pelorin::testing {
namespace {

// Notes the callbacks in the order they arrive. The lambdas hold this, so a Seen must stay put and
// outlive any callback of the ads it watches. Ads watched by one Seen share its list.
struct Seen {
    std::vector<std::string> notes;
    void Watch(Ad& ad) {
        ad.OnLoaded = [this] { notes.push_back("loaded"); };
        ad.OnFailedToLoad = [this](const std::string&) { notes.push_back("no fill"); };
        ad.OnOpened = [this] { notes.push_back("opened"); };
        ad.OnRewarded = [this] { notes.push_back("rewarded"); };
        ad.OnClosed = [this] { notes.push_back("closed"); };
        ad.OnFailedToShow = [this](const std::string&) { notes.push_back("show failed"); };
    }
};

class HouseAdsTest : public ::testing::Test {
protected:
    // Derived fixtures pass another fill mode. The probe stands for the app: pauses and resumes
    // reach it and leave app.Pause and app.Resume in the journal.
    explicit HouseAdsTest(HouseAdFill fill = HouseAdFill::Fill) : network_(fill) {
        probe_ = &AddProbe(*world_.GetEngine().CreateObject("Probe"), journal_, "app");
    }
    std::shared_ptr<Ad> Make(AdFormat format) {
        auto ad = network_.Create(format, "unit");
        seen_.Watch(*ad);
        return ad;
    }
    // Waits 1.1 s, enough for a load to end either way: under NoFill the ad comes back not loaded.
    std::shared_ptr<Ad> Loaded(AdFormat format) {
        auto ad = Make(format);
        ad->Load();
        world_.StepSeconds(1.1);
        return ad;
    }
    // There may be no stage yet, or a stage with no card, hence both checks. Ask again after a
    // close instead of keeping the pointer.
    SdkStage::Modal* Card() {
        SdkStage* stage = SdkStage::Find();
        return stage && stage->HasModal() ? &stage->CurrentModal() : nullptr;
    }
    Button* Close() {
        SdkStage::Modal* card = Card();
        return card && !card->buttons.empty() ? card->buttons.front().Get() : nullptr;
    }
    // Goes through screen input at the button's centre instead of calling a handler. A failed
    // ASSERT leaves just this helper, and the test goes on.
    void PressClose() {
        Button* close = Close();
        ASSERT_TRUE(close && close->GetObject().ActiveInHierarchy());
        Vector2 at = close->GetObject().GetComponent<RectTransform>()->ScreenRect().Center();
        world_.PressScreen(at);
        world_.ReleaseScreen();
    }
    bool Saw(const std::string& line) const {
        for (const auto& l : journal_.Lines())
            if (l == line) return true;
        return false;
    }

    Journal journal_;  // outlives the world, whose teardown still writes to it
    Seen seen_;
    TestWorld world_;
    HouseAdNetwork network_;
    LifecycleProbe* probe_ = nullptr;
};

TEST_F(HouseAdsTest, LoadsTakeAboutASecond) {
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    world_.StepSeconds(0.9);
    EXPECT_FALSE(ad->IsLoaded());
    world_.StepSeconds(0.2);
    EXPECT_TRUE(ad->IsLoaded());
    ad->Load();  // loaded already: no second load
    world_.StepSeconds(1.1);
    EXPECT_EQ(seen_.notes, std::vector<std::string>{"loaded"});
}

TEST_F(HouseAdsTest, RewardedCardGrantsOnlyAtZeroOnTheUnscaledClock) {
    auto ad = Loaded(AdFormat::Rewarded);
    ad->Show();
    ASSERT_TRUE(Card());
    EXPECT_FALSE(ad->IsLoaded());  // used up
    EXPECT_TRUE(Saw("app.Pause"));
    EXPECT_TRUE(Close() && Close()->GetObject().ActiveInHierarchy()) << "Close is there from the start";
    world_.GetEngine().SetTimeScale(0);  // a stopped game clock does not stop the card
    // The countdown ends between the two waits: at 4.8 s the card is not done, at 5.1 s it is.
    world_.StepSeconds(4.8);
    EXPECT_FALSE(Card()->done);
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"loaded", "opened"}));
    world_.StepSeconds(0.3);
    EXPECT_TRUE(Card()->done);
    // The card stays up after zero until Close is pressed, and two more seconds add no second
    // reward.
    world_.StepSeconds(2);
    PressClose();
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"loaded", "opened", "rewarded", "closed"}));
    EXPECT_TRUE(Saw("app.Resume"));
    EXPECT_FALSE(Card());
    EXPECT_EQ(network_.RewardedWatched(), 1);
}

TEST_F(HouseAdsTest, ClosingARewardedCardEarlyGrantsNothing) {
    auto ad = Loaded(AdFormat::Rewarded);
    ad->Show();
    world_.StepSeconds(4.5);
    PressClose();
    // 4.5 s plus 2 s passes the point where the reward would have come, so a countdown that
    // outlived its card would show up as rewarded.
    world_.StepSeconds(2);
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(network_.RewardedWatched(), 0);
}

TEST_F(HouseAdsTest, InterstitialShowsItsCloseAfterThreeSeconds) {
    auto ad = Loaded(AdFormat::Interstitial);
    ad->Show();
    world_.Step();
    ASSERT_TRUE(Close());
    // The button exists from the first frame but is inactive. The waits of 2.8 s and then 0.3 s
    // end on either side of the three seconds.
    EXPECT_FALSE(Close()->GetObject().ActiveInHierarchy());
    world_.StepSeconds(2.8);
    EXPECT_FALSE(Close()->GetObject().ActiveInHierarchy());
    world_.StepSeconds(0.3);
    PressClose();
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"loaded", "opened", "closed"}));
    EXPECT_EQ(network_.FullScreenShown(), 1);
}

TEST_F(HouseAdsTest, OneCardAtATimeAndBannersShareTheStrip) {
    auto first = Loaded(AdFormat::Interstitial);
    auto second = Loaded(AdFormat::Rewarded);
    first->Show();
    // first still has its card up, so second's Show is refused. Both ads write to the same notes,
    // hence the look at the last entry.
    second->Show();
    EXPECT_EQ(seen_.notes.back(), "show failed");

    auto a = Loaded(AdFormat::Banner), b = Loaded(AdFormat::Banner);
    SdkStage& stage = SdkStage::Get();
    EXPECT_FALSE(stage.BannerShown()) << "a loaded banner waits for Show";
    a->Show();
    b->Show();
    // Hiding a withdraws its own wish for the strip and not b's; the bottom inset returns to 0
    // once both are hidden.
    a->Hide();
    EXPECT_TRUE(stage.BannerShown()) << "the other banner still wants the strip";
    EXPECT_GT(stage.BottomInset(), 0);
    b->Hide();
    EXPECT_FALSE(stage.BannerShown());
    EXPECT_EQ(stage.BottomInset(), 0);
}

class HouseAdsNoFill : public HouseAdsTest {
protected:
    HouseAdsNoFill() : HouseAdsTest(HouseAdFill::NoFill) {}
};

TEST_F(HouseAdsNoFill, LoadsEndWithoutAnAd) {
    auto ad = Loaded(AdFormat::Rewarded);
    EXPECT_FALSE(ad->IsLoaded());
    ad->Show();
    EXPECT_FALSE(Card());
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"no fill", "show failed"}));
}

class HouseAdsFail : public HouseAdsTest {
protected:
    HouseAdsFail() : HouseAdsTest(HouseAdFill::Fail) {}
};

TEST_F(HouseAdsFail, AdsLoadButCannotBePlayed) {
    auto ad = Loaded(AdFormat::Rewarded);
    EXPECT_TRUE(ad->IsLoaded());
    // IsLoaded is no promise that Show works: in this mode it fails without opening a card or
    // pausing the app, and the callback is what tells the caller.
    ad->Show();
    EXPECT_FALSE(Card());
    EXPECT_FALSE(Saw("app.Pause"));
    EXPECT_EQ(seen_.notes, (std::vector<std::string>{"loaded", "show failed"}));
}

TEST(HouseAdFillText, ParsesTheCommandLineWords) {
    HouseAdFill fill = HouseAdFill::Fill;
    EXPECT_TRUE(ParseHouseAdFill("no-fill", fill));
    EXPECT_EQ(fill, HouseAdFill::NoFill);
    EXPECT_TRUE(ParseHouseAdFill("fail", fill));
    EXPECT_EQ(fill, HouseAdFill::Fail);
    // fill holds Fail at this point, so a parser that returned false yet stored Fill would be
    // caught by the next check.
    EXPECT_FALSE(ParseHouseAdFill("Fill", fill));
    EXPECT_EQ(fill, HouseAdFill::Fail) << "a bad word changes nothing";
}

}  // namespace
}  // namespace pelorin::testing
