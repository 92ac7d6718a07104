// House ads in the real main scene: a rewarded card watched for 5 seconds and closed with the
// pointer grants once; closed early it grants nothing; the bot watches a video to the end and
// closes the start-up interstitial, and the summary counts both.
#include <gtest/gtest.h>

#include "core/entry/ad_placement_manager_extension.h"
#include "game/game_world.h"
#include "headless/bot_player.h"
#include "headless/run_summary.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {
namespace {

using testing::GameWorld;

class HouseAdsInMainScene : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Boot());
        game_.OpenMainScene();
        game_.World().StepSeconds(1.2);  // the house ads have loaded
    }
    void Request() {
        AdPlacementManagerExtension::ShowRewardedAd("FreeSpeedUp", [this] { ++grants_; });
    }
    SdkStage::Modal* Card() {
        SdkStage* stage = SdkStage::Find();
        return stage && stage->HasModal() ? &stage->CurrentModal() : nullptr;
    }
    void PressClose() {
        SdkStage::Modal* card = Card();
        ASSERT_TRUE(card && !card->buttons.empty());
        Button* close = card->buttons.front().Get();
        game_.World().PressScreen(close->GetObject().GetComponent<RectTransform>()->ScreenRect().Center());
        game_.World().ReleaseScreen();
    }

    GameWorld game_;
    int grants_ = 0;
};

TEST_F(HouseAdsInMainScene, ARewardedCardWatchedForFiveSecondsGrantsOnce) {
    Request();
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->root->Name(), "HouseAdRewarded");
    game_.World().StepSeconds(5.1);
    EXPECT_TRUE(Card()->done);
    PressClose();  // the release closes it; the grant comes in the frame after
    EXPECT_FALSE(Card());
    game_.World().Step();
    EXPECT_EQ(grants_, 1);
    game_.World().StepSeconds(2);
    EXPECT_EQ(grants_, 1);
}

TEST_F(HouseAdsInMainScene, ARewardedCardClosedEarlyGrantsNothing) {
    Request();
    game_.World().StepSeconds(2);
    PressClose();
    game_.World().StepSeconds(2);
    EXPECT_EQ(grants_, 0);
    Request();  // the next video has loaded meanwhile
    EXPECT_TRUE(Card());
}

TEST_F(HouseAdsInMainScene, TheBotWatchesVideosToTheEndAndClosesInterstitials) {
    BotPlayer& bot = BotPlayer::Create(game_.World().GetEngine());
    Request();
    game_.World().StepSeconds(7);
    EXPECT_EQ(grants_, 1);
    game_.World().StepSeconds(8);  // the start-up interstitial came at 10 s and was closed
    EXPECT_FALSE(Card());
    EXPECT_EQ(bot.adsClosed, 2);
    RunSummary summary = RunSummary::Collect(game_.World().GetEngine());
    EXPECT_EQ(summary.ads_watched, 1);
    EXPECT_EQ(summary.interstitials, 1);
    EXPECT_NE(summary.ToJson().find("\"ads_watched\":1,\"interstitials\":1"), std::string::npos);
    // After the start-up interstitial the banner shows, and the HUD's bottom row stands above it.
    ASSERT_TRUE(SdkStage::Find()->BannerShown());
    const SceneObject* row = game_.World().GetEngine().FindByName("BottomRow");
    ASSERT_TRUE(row);
    EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->AnchoredPosition().y, SdkStage::Find()->BottomInset());
}

}  // namespace
}  // namespace pelorin
