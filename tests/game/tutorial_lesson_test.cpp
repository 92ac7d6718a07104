// The first-run lesson on the real main scene: its order on a fresh save when a player does what
// the hand shows, the locks, a finished lesson, the hints' timing, and the end to end road from a
// fresh save through the lesson to a paid mission that a restart remembers.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/game_manager.h"
#include "board/node_component.h"
#include "game/game_world.h"
#include "headless/bot_player.h"
#include "headless/panel_opener.h"
#include "hud/tutorial_manager.h"
#include "hud/ui_game_manager.h"
#include "missions/mission_manager.h"
#include "missions/ui_mission_manager.h"
#include "economy/shop_manager.h"
#include "shell/application_manager.h"
#include "persistence/player_data.h"
#include "platform/sdk/sdk_stage.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "testkit/temp_dir.h"

namespace pelorin {
namespace {

using testing::GameWorld;
using testing::TestWorld;
using TutorialId = TutorialEnums::TutorialId;
using Mode = TutorialManager::HandMode;

constexpr Vector3 kSky{0, 4.3f, 0};  // on the screen, over no cell

bool LessonDone() { return PlayerData::IsTutorialCompleted(static_cast<int>(TutorialId::HowToPlayGame)); }

// Names what the lesson shows now: a card, or the hand at the box button, a merge, a launch or
// a call-back; "" when nothing is shown.
std::string Showing(const TutorialManager& t) {
    if (t._IsShowingMessage && t._TextMessageDisplay && !t._TextMessageDisplay->text.empty())
        return "card:" + t._TextMessageDisplay->text;
    const GameManager* board = GameManager::Instance.Get();
    const UIGameManager* hud = UIGameManager::Instance.Get();
    switch (t._HandMode) {
        case Mode::Moving:
            return board && t._HandEnd == board->GetPositionStartLine() ? "launch" : "merge";
        case Mode::Press:
            return hud && t._HandStart == hud->GetPositionTouchBox() ? "box" : "call-back";
        default:
            return "";
    }
}

// Watches the lesson frame by frame and writes down each new thing it shows.
struct LessonLog {
    std::vector<std::string> seen;
    std::string last;
    void Watch() {
        const TutorialManager* t = TutorialManager::Instance.Get();
        std::string now = t ? Showing(*t) : "";
        if (!now.empty() && now != last) seen.push_back(now.rfind("card:", 0) == 0 ? "card" : now);
        last = now;
    }
};

// A player who does what the lesson shows, through the pointer.
void PlayAlong(GameWorld& game, LessonLog& log, double seconds) {
    TestWorld& w = game.World();
    for (int frame = 0; frame < seconds * 60 && !LessonDone(); ++frame) {
        log.Watch();
        const TutorialManager& t = *TutorialManager::Instance.Get();
        if (frame % 12 != 0) {
            w.Step();
            continue;
        }
        // The start-up interstitial comes at 10 s, lesson or not: the player closes it when it may be.
        if (SdkStage* stage = SdkStage::Find(); stage && stage->HasModal()) {
            SdkStage::Modal& card = stage->CurrentModal();
            Button* close = card.buttons.empty() ? nullptr : card.buttons.front().Get();
            if (card.done && close && close->GetObject().ActiveInHierarchy()) {
                w.PressScreen(close->GetObject().GetComponent<RectTransform>()->ScreenRect().Center());
                w.ReleaseScreen();
            }
            w.Step();
            continue;
        }
        if (t._IsShowingMessage) {
            w.Tap(kSky);
        } else if (t._HandMode == Mode::Moving) {
            w.Drag(t._HandStart, t._HandEnd);
            w.StepSeconds(0.5);
        } else if (t._HandMode == Mode::Press) {
            w.Tap(t._HandStart);
        } else {
            w.Step();
        }
    }
}

TEST(TutorialLesson, AFreshSaveTeachesEachStepInOrderAndSavesTheEnd) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene(true);
    LessonLog log;
    PlayAlong(game, log, 120);
    ASSERT_TRUE(LessonDone()) << ::testing::PrintToString(log.seen);
    EXPECT_EQ(game.World().Prefs().GetInt("TutorialId-1", 0), 1);
    // Two boxes of level 1 make a pair: merge it, fly it, call it back; two more boxes, then
    // (nothing flying) the merge of step 6 and the merge and launch of step 7.
    const std::vector<std::string> order{"card", "card", "card", "box",   "box",   "merge", "launch",
                                         "call-back", "box", "box", "merge", "merge", "launch"};
    EXPECT_EQ(log.seen, order);
    const TutorialManager& t = *TutorialManager::Instance.Get();
    EXPECT_EQ(t._TutorialId, TutorialId::None);
    EXPECT_TRUE(game.Hud()._IsInteractReady);
    EXPECT_TRUE(game.Board()._IsInteractGame);
}

TEST(TutorialLesson, AFinishedLessonIsNeverShownAgain) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();  // saved as done
    LessonLog log;
    for (int i = 0; i < 180; ++i) {
        game.World().Step();
        log.Watch();
    }
    EXPECT_TRUE(log.seen.empty()) << ::testing::PrintToString(log.seen);
    EXPECT_TRUE(game.Hud()._IsInteractReady);
    EXPECT_TRUE(game.Board()._IsInteractGame);
}

// `--open NAME` on a fresh save: that panel shows with no lesson card over it, nothing about the
// lesson is saved, and the next plain start teaches it.
TEST(TutorialLesson, APanelOpenedByNameOnAFreshSaveDefersTheLessonToTheNextStart) {
    testing::TempDir dir;
    const std::string save = (dir / "save.db").string();
    {
        GameWorld game(save);
        ASSERT_TRUE(game.Boot());
        PlayerData::DeferFirstLesson = true;  // as the command line sets it with the opener
        const PanelOpener& opener = PanelOpener::Create(game.World().GetEngine(), "shop");
        game.OpenMainScene(true);
        LessonLog log;
        for (int i = 0; i < 180; ++i) {
            game.World().Step();
            log.Watch();
        }
        EXPECT_TRUE(opener.Opened());
        const ShopManager* shop = ShopManager::Instance.Get();
        ASSERT_TRUE(shop && shop->IsOpen());
        const ApplicationManager* app = ApplicationManager::Instance.Get();
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->CurrentDialog(), shop);
        EXPECT_TRUE(log.seen.empty()) << ::testing::PrintToString(log.seen);
        EXPECT_EQ(TutorialManager::Instance.Get()->_TutorialId, TutorialId::None);
        EXPECT_FALSE(LessonDone());
        game.World().GetEngine().SendApplicationPause(true);
    }
    GameWorld again(save);
    ASSERT_TRUE(again.Boot());
    EXPECT_FALSE(PlayerData::DeferFirstLesson) << "for one run only";
    EXPECT_EQ(again.World().Prefs().GetInt("TutorialId-1", 0), 0);
    again.OpenMainScene(true);
    LessonLog log;
    for (int i = 0; i < 600 && log.seen.empty(); ++i) {
        again.World().Step();
        log.Watch();
    }
    EXPECT_EQ(TutorialManager::Instance.Get()->_TutorialId, TutorialId::HowToPlayGame);
    EXPECT_EQ(log.seen, std::vector<std::string>{"card"});
}

TEST(TutorialLesson, TheBoxStepLocksThePanelButtonsButNotTheRewardButton) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene(true);
    TestWorld& w = game.World();
    const TutorialManager& t = *TutorialManager::Instance.Get();
    for (int i = 0; i < 600 && Showing(t) != "box"; ++i) {
        if (i % 12 == 0 && t._IsShowingMessage) w.Tap(kSky);
        w.Step();
    }
    ASSERT_EQ(Showing(t), "box");
    EXPECT_FALSE(game.Hud()._IsInteractReady);
    EXPECT_FALSE(game.Board()._IsInteractGame);
    game.Hud().OpenMission();
    EXPECT_FALSE(UIMissionManager::Instance->IsEnable) << "panel buttons do nothing";

    // Presses on the reward button shorten the wait, then drop the box: that ends the step, and
    // 0.25 s later the boxes open by themselves.
    const GameManager& board = game.Board();
    auto occupied = [&] {
        int n = 0;
        for (int x = 0; x < board._Column; ++x)
            for (int y = 0; y < board._Row; ++y) n += board.GetNodeInGrid(x, y) != nullptr;
        return n;
    };
    int presses = 0;
    while (occupied() == 0 && presses < 20) {
        w.Tap(t._HandStart);
        ++presses;
    }
    ASSERT_EQ(occupied(), 1) << "a box came down";
    EXPECT_LE(presses, 9) << "each press takes a second off the wait";
    EXPECT_EQ(t._HandMode, Mode::Press) << "the step ends a quarter second after the box";
    w.StepSeconds(0.3);
    EXPECT_NE(Showing(t), "box");
    const NodeComponent* opened = nullptr;
    for (int x = 0; x < board._Column; ++x)
        for (int y = 0; y < board._Row; ++y)
            if (const NodeComponent* node = board.GetNodeInGrid(x, y)) opened = node;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetPoolId(), PoolEnums::PoolId::BaseItemGrid) << "the box opened into a plane";
}

TEST(TutorialLesson, HintsComeAfterTheQuietSecondsAndGoAtTheFirstLateTouch) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    PlayerData::SaveItemStatic(1, 0, 0);
    PlayerData::SaveItemStatic(1, 1, 0);
    game.OpenMainScene();
    TestWorld& w = game.World();
    TutorialManager& t = *TutorialManager::Instance.Get();
    ASSERT_TRUE(t.IsAutoTutorials);
    const double quiet = t._TimeForRecallBack;
    w.StepSeconds(quiet - 1.5);
    EXPECT_EQ(t._HandMode, Mode::Hidden);
    int frames = 0;
    while (t._HandMode == Mode::Hidden && frames < 4 * 60) {
        w.Step();
        ++frames;
    }
    ASSERT_NE(t._HandMode, Mode::Hidden) << "a hint after " << quiet << " quiet seconds";
    EXPECT_NE(t._TutorialId, TutorialId::None);
    w.Tap(kSky);  // too soon: within 0.3 s of the hint
    EXPECT_NE(t._HandMode, Mode::Hidden);
    w.StepSeconds(0.4);
    w.Tap(kSky);
    EXPECT_EQ(t._HandMode, Mode::Hidden);
    EXPECT_EQ(t._TutorialId, TutorialId::None) << "the hint is over; the next one can come";

    // A touch resets the quiet time: no hint while the player keeps touching.
    for (int i = 0; i < 3; ++i) {
        w.StepSeconds(quiet - 3);
        w.Tap(kSky);
        EXPECT_EQ(t._HandMode, Mode::Hidden);
    }
}

TEST(TutorialLesson, StepsStartedOneByOneEndAndLeaveNoLessonRunning) {
    GameWorld game;
    ASSERT_TRUE(game.Boot());
    game.OpenMainScene();
    TutorialManager& t = *TutorialManager::Instance.Get();
    EXPECT_FALSE(t.ExecuteTutorial(static_cast<TutorialId>(6)));
    EXPECT_FALSE(t.ExecuteTutorial(static_cast<TutorialId>(-1)));
    // Nothing flies: the call-back step has nothing to show and ends at once.
    EXPECT_TRUE(t.ExecuteTutorial(TutorialId::HowToTouchItemBack));
    game.World().StepSeconds(1);
    EXPECT_EQ(t._TutorialId, TutorialId::None);
    EXPECT_EQ(t._HandMode, Mode::Hidden);
    // The box step shows the hand until a touch, then the lesson is None again.
    EXPECT_TRUE(t.ExecuteTutorial(TutorialId::HowToTouchBox));
    game.World().StepSeconds(1);
    EXPECT_EQ(t._HandMode, Mode::Press);
    game.World().Tap(kSky);
    game.World().Step();
    EXPECT_EQ(t._TutorialId, TutorialId::None);
    EXPECT_EQ(t._HandMode, Mode::Hidden);
}

// The road a new player takes: the lesson played through the pointer by the headless player, then
// play until the first merge mission is claimed; it pays its diamonds once, and a restart keeps it.
TEST(TutorialLesson, FreshSaveLessonThenAMergeMissionPaidOnceAndRemembered) {
    testing::TempDir dir;
    const std::string save = (dir / "save.db").string();
    int diamondsAfterClaim = -1;
    {
        GameWorld game(save);
        ASSERT_TRUE(game.Boot());
        BotPlayer& bot = BotPlayer::Create(game.World().GetEngine());
        game.OpenMainScene(true);
        LessonLog log;
        TestWorld& w = game.World();
        for (int i = 0; i < 120 * 60 && !LessonDone(); ++i) {
            w.Step();
            log.Watch();
        }
        ASSERT_TRUE(LessonDone()) << ::testing::PrintToString(log.seen);
        EXPECT_GT(bot.lessonMoves, 0);
        ASSERT_GE(log.seen.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(log.seen.begin(), log.seen.begin() + 5),
                  (std::vector<std::string>{"card", "card", "card", "box", "box"}));

        // The normal merge mission (5 merges, 5 diamonds) is claimed by the player in its panel.
        MissionManager& missions = *MissionManager::Instance.Get();
        ASSERT_EQ(missions.MissionData[0].GetId(), MissionEnums::MissionId::Merge);
        int before = PlayerData::Diamonds;
        bool claimed = false;
        for (int i = 0; i < 600 * 60 && !claimed; ++i) {
            before = PlayerData::Diamonds;
            w.Step();
            claimed = missions.GetCurrentStage(MissionList::Normal, 0).Level == 1;
        }
        ASSERT_TRUE(claimed);
        EXPECT_EQ(PlayerData::Diamonds - before, 5) << "the claim pays its diamonds";
        EXPECT_EQ(w.Prefs().GetInt(PlayerData::KeyDiamonds, -1), PlayerData::Diamonds) << "saved at once";
        EXPECT_GE(bot.claimTaps, 1);
        diamondsAfterClaim = PlayerData::Diamonds;
        // Once: pressing where the claim was pays nothing more for that stage.
        missions.Claim(MissionList::Normal, 0);
        EXPECT_EQ(missions.GetCurrentStage(MissionList::Normal, 0).Level, 1);
        w.GetEngine().SendApplicationPause(true);
    }
    GameWorld again(save);
    ASSERT_TRUE(again.Boot());
    again.OpenMainScene(true);
    EXPECT_TRUE(LessonDone());
    EXPECT_EQ(PlayerData::Diamonds, diamondsAfterClaim);
    const MissionManager& missions = *MissionManager::Instance.Get();
    EXPECT_EQ(missions.GetCurrentStage(MissionList::Normal, 0).Level, 1);
    EXPECT_FALSE(missions.IsCompleted(MissionList::Normal, 0));
}

}  // namespace
}  // namespace pelorin
