// Paid sharing and rating: a share pays only when it went out, once per notice; a file is
// attached only when it exists, percent-encoded; the rating pays once per installation; the
// desktop sheet and prompt do what their buttons say.
#include <gtest/gtest.h>

#include <fstream>

#include "ads_tracking/ads_fixture.h"
#include "ads_tracking/rate_script.h"
#include "ads_tracking/share_wrapper.h"
#include "persistence/player_data.h"
#include "platform/sdk/rating_prompt.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/sdk/share_sheet.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "testkit/temp_dir.h"

namespace pelorin::testing {
namespace {

// Puts a scripted sheet in place of the real one and lets each test decide how the player answers.
class ShareTest : public AdsFixture, public ::testing::Test {
protected:
    ShareTest() {
        auto sheet = std::make_unique<ScriptedShareSheet>();
        sheet_ = sheet.get();
        world_.GetEngine().GetServices().share = std::move(sheet);
        share_ = &Add<ShareWrapper>("ShareWrapper");
        button_ = world_.GetEngine().CreateObject("ShareButton");
        share_->_UiUnlockManager = button_;
        // The diamond count is static and outlives a test, so it is reset to keep one test's
        // reward out of the next.
        PlayerData::Diamonds = 0;
    }
    ScriptedShareSheet* sheet_ = nullptr;
    ShareWrapper* share_ = nullptr;
    SceneObject* button_ = nullptr;
};

TEST_F(ShareTest, AShareToTheFacebookTargetPaysOnlyOnSuccessAndOncePerNotice) {
    share_->ShareImageFb("", "", "I fly!", "");
    EXPECT_EQ(Events("Share"), 1);
    // A cancelled share has already been counted as "Share" but pays nothing. The reward hangs on
    // the answer, not on the request.
    sheet_->Answer(false);  // cancelled
    EXPECT_EQ(PlayerData::Diamonds, 0);
    share_->ShareImageFb("", "", "I fly!", "");
    sheet_->Answer(true);
    sheet_->Answer(true);  // a second answer is not there to give
    // The answers were cancelled, success and one extra. Only the success pays: 0 + 15 + 0 = 15.
    EXPECT_EQ(PlayerData::Diamonds, 15);
    // The default of -1 tells a balance that was never saved from a saved one.
    EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyDiamonds, -1), 15);
    // Two requests went out, but this event is recorded only for the share that succeeded.
    EXPECT_EQ(Events("ShareFB"), 1);
    EXPECT_FALSE(button_->ActiveSelf()) << "the notice offers no second share";
    ASSERT_EQ(sheet_->requests.size(), 2u);
    const ShareRequest& r = sheet_->requests.back();
    EXPECT_EQ(r.subject, "Pelorin");
    EXPECT_EQ(r.mimeType, "image/png");
    EXPECT_EQ(r.targetPackage, "com.facebook.katana");
    EXPECT_EQ(r.chooserTitle, "Select sharing app");
}

TEST_F(ShareTest, WithTheTargetSwitchedOffNothingIsSharedOrPaid) {
    share_->_CanFbShare = false;
    EXPECT_FALSE(share_->CanFbShare());
    // Starts as Success so that the other value can only have come from the callback. It is read
    // right after the call, so the refusal must be delivered before PlatformShare returns.
    ShareStatus status = ShareStatus::Success;
    share_->PlatformShare(ShareMediaType::Image, SocialType::Facebook, "x", "", [&](ShareStatus s) { status = s; });
    EXPECT_EQ(status, ShareStatus::AppNotInstalled);
    share_->ShareImageFb("", "", "x", "");
    EXPECT_TRUE(sheet_->requests.empty());
    EXPECT_EQ(Events("Share"), 0);
    // The switch closes one target only; the system's own share sheet stays available.
    EXPECT_TRUE(share_->CanShare(SocialType::SystemShare));
    EXPECT_FALSE(share_->CanInstShare());
}

TEST_F(ShareTest, PlainSharesPayNothing) {
    share_->ShareText("", "", "hello");
    sheet_->Answer(true);
    EXPECT_EQ(PlayerData::Diamonds, 0);
    EXPECT_EQ(sheet_->requests.at(0).mimeType, "text/html");
}

TEST(ShareFileUri, OnlyAnExistingFileIsAttachedPercentEncoded) {
    TempDir dir;
    std::filesystem::path file = dir / "my shot#1.png";
    std::ofstream(file) << "png";
    // An empty result means nothing to attach. A missing file, an empty path and a directory all
    // give it.
    EXPECT_EQ(ShareWrapper::FileUri((dir / "missing.png").string()), "");
    EXPECT_EQ(ShareWrapper::FileUri(""), "");
    EXPECT_EQ(ShareWrapper::FileUri(dir.String()), "") << "a directory is no file";
    std::string uri = ShareWrapper::FileUri(file.string());
    EXPECT_EQ(uri.rfind("file:///", 0), 0u);
    // The space becomes %20 and the hash %23. A bare hash would start a fragment and cut the file
    // name short for whoever reads the address.
    EXPECT_NE(uri.find("my%20shot%231.png"), std::string::npos) << uri;
}

// Same pattern as the share tests: a scripted prompt stands in for the player, and the static
// diamond count is reset.
class RateTest : public AdsFixture, public ::testing::Test {
protected:
    RateTest() {
        auto prompt = std::make_unique<ScriptedRatingPrompt>();
        prompt_ = prompt.get();
        world_.GetEngine().GetServices().rating = std::move(prompt);
        rate_ = &Add<RateScript>("RateScript");
        panel_ = world_.GetEngine().CreateObject("RatePanel");
        rate_->_TransformRatepHud = panel_;
        PlayerData::Diamonds = 0;
    }
    ScriptedRatingPrompt* prompt_ = nullptr;
    RateScript* rate_ = nullptr;
    SceneObject* panel_ = nullptr;
};

TEST_F(RateTest, ANotAllowedPromptLeavesThePanelOpenAndPaysNothing) {
    rate_->EnableHub();
    // Permission is looked at when the button is clicked. A refusal leaves the panel open, so the
    // player can try again later.
    prompt_->allowed = false;
    rate_->ClickOpenRateView();
    EXPECT_TRUE(panel_->ActiveSelf());
    EXPECT_EQ(prompt_->shown, 0);
    EXPECT_EQ(PlayerData::Diamonds, 0);
}

TEST_F(RateTest, AgreeingToRatePaysFiftyOncePerInstallation) {
    rate_->EnableHub();
    rate_->ClickOpenRateView();
    EXPECT_FALSE(panel_->ActiveSelf());
    EXPECT_EQ(prompt_->lastUrl, rate_->storeUrl);
    // Two answers and one direct callback give three chances to pay. The reward must be added
    // once, so the balance is 50 and not 100 or 150.
    prompt_->Rate();
    prompt_->Rate();
    rate_->RateCallBack();
    EXPECT_EQ(PlayerData::Diamonds, 50);
    EXPECT_EQ(world_.Prefs().GetInt(PlayerData::KeyDiamonds, -1), 50);
}

// The desktop's overlays, pressed as a player presses them.
class DesktopOverlays : public AdsFixture, public ::testing::Test {
protected:
    // Finds a button in the open dialog by its object name and clicks its centre on the screen, so
    // the press goes through the normal input path. The assertions leave only this helper, not the
    // calling test, so after a failed press the test goes on to its own checks.
    void Press(const std::string& caption) {
        SdkStage* stage = SdkStage::Find();
        ASSERT_TRUE(stage && stage->HasModal());
        // The dialog holds references that may have lost their button, so each one is checked
        // before its name is read.
        for (auto& ref : stage->CurrentModal().buttons)
            if (Button* b = ref.Get(); b && b->GetObject().Name() == caption) {
                world_.PressScreen(b->GetObject().GetComponent<RectTransform>()->ScreenRect().Center());
                world_.ReleaseScreen();
                return;
            }
        FAIL() << "no button " << caption;
    }
};

TEST_F(DesktopOverlays, TheShareSheetCopiesTheTextOrCancels) {
    OverlayShareSheet sheet;
    std::vector<bool> answers;
    ShareRequest request;
    request.text = "I fly!";
    request.link = "https://pelorin.example/store";
    sheet.Share(request, [&](bool ok) { answers.push_back(ok); });
    Press("Text_label_share");  // the language tables are not loaded here: captions are their keys
    // Text and link are joined with one space; sharing on the desktop means putting them on the
    // clipboard.
    EXPECT_EQ(world_.App().ClipboardText(), "I fly! https://pelorin.example/store");
    sheet.Share(ShareRequest{}, [&](bool ok) { answers.push_back(ok); });
    Press("Text_label_cancel");
    // One answer per sheet, in order: true for the share button, false for cancel.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(SdkStage::Find()->HasModal());
}

TEST_F(DesktopOverlays, RateOpensOnlyAWebAddressAndAsksNoMore) {
    OverlayRatingPrompt prompt;
    int rated = 0;
    prompt.Show("javascript:alert(1)", [&] { ++rated; });
    Press("Text_label_rate");
    // The script address is not opened, yet pressing the button still counts as having rated.
    EXPECT_TRUE(world_.App().opened.empty());
    EXPECT_EQ(rated, 1);
    EXPECT_FALSE(prompt.CanRequest()) << "the player rated: the mark stays";
    // Removes the mark left by the first press, so the prompt starts afresh for the address that
    // may be opened.
    world_.Prefs().DeleteKey(OverlayRatingPrompt::RatedKey);
    prompt.Show("https://pelorin.example/store", [&] { ++rated; });
    Press("Text_label_rate");
    EXPECT_EQ(world_.App().opened, std::vector<std::string>{"https://pelorin.example/store"});
    EXPECT_TRUE(IsWebAddress("http://x"));
    // The scheme alone is not enough; something must follow it. The file address below fails
    // because only http and https count as web addresses.
    EXPECT_FALSE(IsWebAddress("https://"));
    EXPECT_FALSE(IsWebAddress("file:///etc/passwd"));
}

}  // namespace
}  // namespace pelorin::testing
