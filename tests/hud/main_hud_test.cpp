/*
 * Runs the main HUD inside a simulated scene and reads back what the player would see. A test
 * first sets the static PlayerData or language fields, then builds the scene and steps the world
 * so the first frame picks them up. Later changes reach the HUD through direct calls on hud_,
 * posts on the action bus or the earning_ object. Wait times and fill amounts depend on stepped
 * engine time, so checks after stepping mostly leave a small margin. Hooks that stand in for other
 * managers are installed before the scene is built.
 */
#include <gtest/gtest.h>

#include <any>

#include "core/entry/speed_up_manager_extension.h"
#include "core/entry/wheel_lucky_manager_extension.h"
#include "core/entry/action_manager_extension.h"
#include "core/contains.h"
#include "core/entry/coca_manager_extension.h"
#include "core/entry/diamond_manager_extension.h"
#include "core/entry/shop_manager_extension.h"
#include "hud/hud_fixture.h"
#include "hud/message_manager.h"
#include "persistence/tutorial_manager_extension.h"
#include "localization/application_language.h"
#include "core/entry/ui_mission_manager_extension.h"
#include "core/entry/setting_manager_extension.h"

namespace pelorin::testing {
namespace {

using ActionID = ActionEnums::ActionID;

class MainHudTest : public HudFixture {
protected:
    // The bar runs opposite to the wait: the wait counts down from 8 to 0 while the fill goes from
    // 0 to 1, so a wait of 2.5 s reads 1 - 2.5 / 8 = 0.6875.
    float Bar() const { return hud_->_ImageProcessTimeGetReward->fillAmount; }
    // The parameter travels as std::any, which keeps the exact type: the lock tests send a plain
    // bool, while the refresh events send nothing.
    void Post(ActionID id, std::any param = {}) { ActionManagerExtension::PostActionEvent(nullptr, id, param); }
};

TEST_F(MainHudTest, TheFirstFrameShowsTheBalancesLevelAndAnEmptyRewardBar) {
    PlayerData::Diamonds = 42;
    // 5.6 appears as 6, so this balance is rounded and not cut. The 1234.5 below appears as 1234,
    // which cutting and rounding half to even would both give.
    PlayerData::Coca = 5.6;
    PlayerData::Coins = 1234.5;
    PlayerData::Level = 2;
    PlayerData::Exp = 35;
    BuildScene();
    hud_->GetReward();  // before the first frame the button is not ready
    world_.Step();
    EXPECT_EQ(BoxesOnBoard(), 0);
    EXPECT_EQ(hud_->_TextDiamonds->text, "42");
    EXPECT_EQ(hud_->_TextCoca->text, "6");
    EXPECT_EQ(hud_->_TextCoins->text, "1234");  // unit 0 shows no decimals
    EXPECT_EQ(hud_->_TextLevel->text, "2");
    EXPECT_EQ(hud_->_TextExp->text, "35/200");
    EXPECT_TRUE(hud_->_TransformHubLevel->ActiveSelf());
    EXPECT_FALSE(hud_->_TransformHubCoin->ActiveSelf());
    // One frame has already run, so the fill is slightly above zero; the margin of 0.01 stands for
    // 0.08 s of the eight seconds.
    EXPECT_NEAR(Bar(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(hud_->_MaxTimeGetReward, 8.0f);
}

// The bar fills in eight seconds of frame time; a tap on a bar that is not full takes a second
// off the wait, never below nothing.
TEST_F(MainHudTest, RewardBarFillsInEightSecondsAndEachEarlyTapSavesOneSecond) {
    BuildScene();
    world_.Step();
    world_.StepSeconds(4.0);
    EXPECT_NEAR(Bar(), 0.5f, 0.01f);
    struct Case {
        float before, after;
    };
    // Covers a plain second off, a wait shorter than a second that stops at 0, and one that ends
    // exactly there. After a case that ends at 0 the bar is full, so the next pass must write a
    // new wait before it taps, or that tap would drop a box.
    for (Case c : {Case{8, 7}, Case{3.5f, 2.5f}, Case{0.5f, 0}, Case{1, 0}}) {
        hud_->_CurrentProcessTimeGetReward = c.before;
        hud_->GetReward();
        EXPECT_FLOAT_EQ(hud_->_CurrentProcessTimeGetReward, c.after) << c.before;
        // No step lies between the tap and this check, so GetReward itself has to redraw the bar.
        EXPECT_FLOAT_EQ(Bar(), 1 - c.after / 8);
    }
    // This includes the taps that brought the wait down to 0: filling the bar and collecting the
    // box take two separate taps.
    EXPECT_EQ(BoxesOnBoard(), 0) << "taps on a filling bar drop nothing";
}

TEST_F(MainHudTest, AFullBarDropsABoxRestartsTheWaitAndReportsToTheTutorial) {
    // Declared before the token, so the vector the hook writes to outlives it.
    std::vector<TutorialEnums::TutorialId> reports;
    EntryToken tutorial = TutorialManagerExtension::Entry::Install(
        {.PostCompletedTutorial = [&](TutorialEnums::TutorialId id) { reports.push_back(id); }});
    BuildScene();
    world_.Step();
    // The extra 0.05 s makes sure the wait has run out despite frame rounding. The fill must then
    // be exactly 1, not a little more.
    world_.StepSeconds(8.05);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    hud_->GetReward();
    EXPECT_EQ(BoxesOnBoard(), 1);
    EXPECT_FLOAT_EQ(hud_->_CurrentProcessTimeGetReward, 8.0f);
    // The wait is back at 8 as soon as GetReward returns; the bar is read after one more frame,
    // when it has dropped to nearly empty.
    world_.Step();
    EXPECT_NEAR(Bar(), 0.0f, 0.01f);
    EXPECT_EQ(reports, std::vector<TutorialEnums::TutorialId>{TutorialEnums::TutorialId::HowToPlayGame});
}

TEST_F(MainHudTest, AFullBoardTurnsAFullBarIntoTheNoRoomAlert) {
    ApplicationLanguage::Text_description_no_more_park = "No room left";
    BuildScene();
    UIMessageManager* box = nullptr;
    // Adds a message box to the world the fixture has already built. The manager gets its pointer
    // to the box inside the same Build call, before the next step runs a frame.
    world_.GetEngine().Build([&] {
        SceneObject* o = SceneObject::Create("Messages");
        auto& manager = o->AddComponent<MessageManager>();
        box = &o->AddComponent<UIMessageManager>();
        box->_MessageText = &SceneObject::Create("Text", o)->AddComponent<Text>();
        manager._UiMessageManager = box;
    });
    world_.Step();
    for (int i = 0; i < 4; ++i) {  // the level-1 board has four cells
        // A drop puts the wait back to 8, so it has to be cleared before each tap for the tap to
        // count as one on a full bar.
        hud_->_CurrentProcessTimeGetReward = 0;
        hud_->GetReward();
    }
    EXPECT_EQ(BoxesOnBoard(), 4);
    // Filling the last free cell is not yet a failure; the alert comes only with the tap after it.
    EXPECT_EQ(box->_MessageText->text, "");
    hud_->_CurrentProcessTimeGetReward = 0;
    hud_->GetReward();
    EXPECT_EQ(box->_MessageText->text, "No room left");
    EXPECT_EQ(BoxesOnBoard(), 4);
    EXPECT_FLOAT_EQ(hud_->_CurrentProcessTimeGetReward, 0.0f) << "the bar stays full";
}

// Each panel button opens its own panel, unless the tutorial has locked the HUD; the get-reward
// button keeps working under the lock.
TEST_F(MainHudTest, PanelButtonsOpenTheirPanelsUnlessTheTutorialLocksThem) {
    std::vector<std::string> opened;
    // Each manager gets a hook for just the one function its button should reach, and each hook
    // writes a different name, so the list tells which panel was opened.
    EntryToken managers[] = {
        ShopManagerExtension::Entry::Install({.EnableShop = [&] { opened.push_back("shop"); }}),
        SpeedUpManagerExtension::Entry::Install({.EnableHud = [&] { opened.push_back("speed up"); }}),
        CocaManagerExtension::Entry::Install({.EnableHud = [&] { opened.push_back("coca"); }}),
        DiamondManagerExtension::Entry::Install({.EnableHud = [&] { opened.push_back("diamonds"); }}),
        WheelLuckyManagerExtension::Entry::Install({.EnableWheelLuckyManager = [&] { opened.push_back("wheel"); }}),
        SettingManagerExtension::Entry::Install({.EnableHud = [&] { opened.push_back("settings"); }}),
        UIMissionManagerExtension::Entry::Install({.EnableHud = [&] { opened.push_back("missions"); }})};
    BuildScene();
    world_.Step();
    struct Panel {
        // A pointer to a member function lets one loop press the seven buttons, both unlocked and
        // locked.
        void (UIGameManager::*button)();
        const char* name;
    };
    const Panel panels[] = {{&UIGameManager::OpenShop, "shop"},         {&UIGameManager::OpenSpeedUp, "speed up"},
                            {&UIGameManager::OpenTradeCoca, "coca"},    {&UIGameManager::OpenDiamondsShop, "diamonds"},
                            {&UIGameManager::OpenWheelLucky, "wheel"},  {&UIGameManager::OpenSettings, "settings"},
                            {&UIGameManager::OpenMission, "missions"}};
    UIGameManager& hud = *hud_;
    for (const Panel& p : panels) {
        opened.clear();
        (hud.*p.button)();
        // Comparing the whole list also catches a button that opens its panel twice or opens a
        // second one.
        EXPECT_EQ(opened, std::vector<std::string>{p.name});
    }

    Post(ActionID::SetStateInteractUI, false);
    opened.clear();
    for (const Panel& p : panels) (hud.*p.button)();
    EXPECT_TRUE(opened.empty());
    // With the wait at 0 the tap counts as one on a full bar, so the box it drops shows that the
    // lock leaves this button alone.
    hud_->_CurrentProcessTimeGetReward = 0;
    hud_->GetReward();
    EXPECT_EQ(BoxesOnBoard(), 1);

    Post(ActionID::SetStateInteractUI, true);
    hud_->OpenShop();
    // The list was still empty after the locked presses, so this single entry comes from the press
    // after the unlock.
    EXPECT_EQ(opened, std::vector<std::string>{"shop"});
}

TEST_F(MainHudTest, PanelsAboveTheBoardGetTheirOwnCoinCounter) {
    BuildScene();
    world_.Step();
    // The two hubs take turns: showing the coin hub hides the level hub, and EnableHubLevel swaps
    // them back.
    hud_->EnableHubCoins();
    EXPECT_TRUE(hud_->_TransformHubCoin->ActiveSelf());
    EXPECT_FALSE(hud_->_TransformHubLevel->ActiveSelf());
    PlayerData::Coins = 250;
    // Writing PlayerData::Coins changes no text by itself; this event fills both the main counter
    // and the one in the coin hub.
    Post(ActionID::RefreshUICoins);
    EXPECT_EQ(hud_->_TextCoins->text, "250");
    EXPECT_EQ(hud_->_TextCoinsHub->text, "250");

    hud_->EnableHubLevel();
    EXPECT_FALSE(hud_->_TransformHubCoin->ActiveSelf());
    EXPECT_TRUE(hud_->_TransformHubLevel->ActiveSelf());
    PlayerData::Coins = 300;
    // Adds 5 to the 300 set above and refreshes the main counter at once. The coin hub is hidden
    // by now and keeps its old 250.
    earning_->SetCoins(5, 0);  // a lap's way of changing the balance
    EXPECT_EQ(hud_->_TextCoins->text, "305");
    EXPECT_EQ(hud_->_TextCoinsHub->text, "250");
}

TEST_F(MainHudTest, ExperienceShowsAsAFractionOrMaxAtTheLastLevel) {
    struct Case {
        int level, exp;
        std::string text;
        float bar;
    };
    BuildScene();
    world_.Step();
    // The bar is the experience divided by the level's need: 35 / 100 = 0.35 and 50 / 200 = 0.25.
    // Level 3 is the last one, so its 7 points are ignored and the bar stands full.
    for (const Case& c : {Case{.level = 1, .exp = 35, .text = "35/100", .bar = 0.35f},
                          Case{.level = 2, .exp = 50, .text = "50/200", .bar = 0.25f},
                          Case{.level = 3, .exp = 7, .text = "MAX", .bar = 1.0f}}) {
        PlayerData::Level = c.level;
        PlayerData::Exp = c.exp;
        // The level is written straight into PlayerData, so the values that hang on it, such as
        // the 200 points level 2 needs, are reloaded before the text is refreshed.
        app_->LoadLevelParameter();
        hud_->UpdateTextExp();
        // A little longer than the 0.2 s the bar takes to reach its new fill.
        world_.StepSeconds(0.25);
        EXPECT_EQ(hud_->_TextExp->text, c.text);
        EXPECT_NEAR(hud_->_LevelProcess->fillAmount, c.bar, 1e-4f) << c.text;
    }
}

TEST_F(MainHudTest, TheExperienceBarGrowsOverAFifthOfASecond) {
    PlayerData::Exp = 20;
    BuildScene();
    world_.Step();
    // Lets the fill that begins with the scene come to rest at 20 / 100, so that the next one has
    // a known start.
    world_.StepSeconds(0.3);
    EXPECT_NEAR(hud_->_LevelProcess->fillAmount, 0.2f, 1e-4f);
    PlayerData::Exp = 60;
    hud_->UpdateTextExp();
    // Half of the fill time. The checks ask only for a value between the two ends, so they don't
    // depend on the shape of the easing.
    world_.StepSeconds(0.1);
    float midway = hud_->_LevelProcess->fillAmount;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.6f);
    PlayerData::Exp = 80;
    hud_->UpdateTextExp();  // the running fill is finished first
    // No frame has passed since the call, so the jump from midway to 60 / 100 happens inside
    // UpdateTextExp; the next fill then runs from 0.6 to 0.8.
    EXPECT_NEAR(hud_->_LevelProcess->fillAmount, 0.6f, 1e-4f);
    world_.StepSeconds(0.25);
    EXPECT_NEAR(hud_->_LevelProcess->fillAmount, 0.8f, 1e-4f);
}

TEST_F(MainHudTest, ChallengeLabelShowsTheSavedLevelOrOne) {
    BuildScene();
    world_.Step();  // the board's start asks for the label
    EXPECT_EQ(hud_->text_challengeLv->text, "Level 1");
    world_.Prefs().SetInt("ChallengeLv", 4);
    // Hiding the button also reads the saved level again, so the label moves from 1 to 4 here.
    hud_->HideChallengeBtn();
    EXPECT_EQ(hud_->text_challengeLv->text, "Level 4");
    EXPECT_FALSE(hud_->ChallengeBtn->ActiveSelf());
    hud_->ShowChallenge();
    EXPECT_TRUE(hud_->ChallengeBtn->ActiveSelf());
}

TEST_F(MainHudTest, LanguageChangesRefillTheProfitAndChallengeTexts) {
    ApplicationLanguage::Text_description_earning_each_sec = "{0}/sec";
    ApplicationLanguage::Text_label_Challenge = "Challenge";
    BuildScene();
    world_.Step();
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "0/sec");
    EXPECT_EQ(hud_->_Text_Challenge->text, "Challenge");

    earning_->RegisterData(&planes_._ItemNodeDatas[2]);  // 3 coins a second
    hud_->UpdateTextProfitPerSec();
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "3/sec");

    ApplicationLanguage::Text_description_earning_each_sec = "{0} par seconde";
    ApplicationLanguage::Text_label_Challenge = "Défi";
    // The HUD copies the static language fields into its own texts when this event arrives. The
    // profit keeps its value of 3 and is put into the new template.
    Post(ActionID::RefreshLanguage);
    EXPECT_EQ(hud_->_TextProfitPerSec->text, "3 par seconde");
    EXPECT_EQ(hud_->_Text_Challenge->text, "Défi");
}

TEST_F(MainHudTest, CountersAreEffectTargetsInTheWorld) {
    BuildScene();
    auto& rect = RectTransform::Of(*hud_->_TransformHubDiamonds.Get());
    // Both anchors sit in the top right corner, and the negative offset moves the counter left and
    // down from there onto the screen.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-100, -60});
    world_.Step();
    Vector3 diamonds = hud_->GetPositionHubDiamonds();
    Camera& camera = *Camera::Main();
    // Projects the world position back to the screen, where it must meet the centre of the
    // counter's rectangle within half a pixel.
    Vector3 screen = camera.WorldToScreenPoint(diamonds);
    Rect r = rect.ScreenRect();
    EXPECT_NEAR(screen.x, r.Center().x, 0.5f);
    EXPECT_NEAR(screen.y, r.Center().y, 0.5f);
    EXPECT_GT(diamonds.x, 0);  // top right of the screen
    EXPECT_GT(diamonds.y, 0);
    hud_->_TextCoins->GetTransform().SetPosition({1, 3, 0});
    EXPECT_EQ(hud_->GetPositionHubCoins(), (Vector3{1, 3, 0}));
}

}  // namespace
}  // namespace pelorin::testing
