// The real challenge scene: the headless player wins level 1 on a fixed course, an unsteered run
// crashes, a won run that flies on keeps a bounded course, and the board's bot goes to the
// challenge and comes back to be paid.
#include <gtest/gtest.h>

#include "board/game_manager.h"
#include "challenge/create.h"
#include "challenge/game_manage.h"
#include "challenge/player_control.h"
#include "game/game_world.h"
#include "headless/bot_player.h"
#include "headless/challenge_bot.h"
#include "headless/challenge_stats.h"
#include "headless/run_summary.h"
#include "persistence/player_data.h"
#include "platform/ui/rect_transform.h"
#include "scenes/challenge_scene.h"
#include "scenes/game_scenes.h"

namespace pelorin {
namespace {

using testing::GameWorld;

constexpr std::uint64_t kCourse = 2;  // a course the bot flies through on level 1

// Boots the game once for each test and fixes the course before any challenge scene is loaded.
// Tests start a run with StartChallenge and then step the world themselves or through
// FlyUntilOver.
class ChallengeRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Boot());
        ChallengeScene::SetCourseSeed(kCourse);
        ChallengeStats::Create(Engine());
    }
    // The course seed is static and outlives the fixture, so it is put back to 1 to keep later
    // tests from flying this course.
    void TearDown() override { ChallengeScene::SetCourseSeed(1); }

    // The method hides the type of the same name inside the class, which is why the return type is
    // written with its namespace.
    pelorin::Engine& Engine() { return game_.World().GetEngine(); }
    // Searched anew on each call and null when no run exists, so no pointer is kept across a
    // change of scene.
    gameManage* Run() { return Engine().FindObjectOfType<gameManage>(); }
    void StartChallenge(int plane) {
        // The plane is stored before the load, so it is already in the preferences when the scene
        // starts. The step afterwards lets the load take effect before the run is looked up.
        game_.World().Prefs().SetInt(gameManage::KeyPlaneNum, plane);
        Engine().Scenes().LoadScene(GameScenes::SceneChallenge);
        game_.World().Step();
        ASSERT_NE(Run(), nullptr);
    }
    // Frames until the run has a verdict, at most `seconds`.
    void FlyUntilOver(double seconds) {
        // Counts 60 frames to a second, so 40 seconds is at most 2400 steps. The loop also ends if
        // the run disappears.
        for (int i = 0; i < seconds * 60 && Run() && Run()->GetResult() == gameManage::Result::Running; ++i)
            game_.World().Step();
    }

    GameWorld game_;
};

TEST_F(ChallengeRunTest, TheBotWinsLevelOneOnAFixedCourse) {
    ChallengeBot& bot = ChallengeBot::Create(Engine(), false);
    StartChallenge(1);
    FlyUntilOver(40);
    ASSERT_EQ(Run()->GetResult(), gameManage::Result::Win);
    // One more frame, so that the bot can see the verdict and count it.
    game_.World().Step();
    EXPECT_EQ(bot.wins, 1);
    // Winning level 1 stores the next level, 2, and a gem score of 2.
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyChallengeLv, 0), 2);
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyGemScore, 0), 2);
    RunSummary s = RunSummary::Collect(Engine());
    EXPECT_TRUE(s.challenge);
    EXPECT_EQ(s.challenge_level, 1);
    EXPECT_EQ(s.challenge_result, "win");
    EXPECT_GE(s.distance, 210);
    EXPECT_NE(s.ToJson().find("\"challenge_result\":\"win\""), std::string::npos);
}

TEST_F(ChallengeRunTest, OnScreenButtonsSteerWhileHeld) {
    StartChallenge(1);
    auto centre = [&](const char* name) {
        return Engine().FindByName(name)->GetComponent<RectTransform>()->ScreenRect().Center();
    };
    // The reference stays valid because the whole test remains in one scene.
    playerControl& runner = *Run()->player.Get();
    for (auto [button, left] : {std::pair{ChallengeScene::LeftButton, true}, {ChallengeScene::RightButton, false}}) {
        game_.World().PressScreen(centre(button));
        // The button is held for 20 frames, long enough for the roll to build up before the flags
        // and the direction are read.
        game_.World().Step(20);
        EXPECT_TRUE(left ? runner.slideLDO : runner.slideRDO) << button;
        EXPECT_EQ(runner.fangxiang, left ? -1 : 1);
        EXPECT_GT(runner.speedRotateTemp, 0);
        game_.World().ReleaseScreen();
        game_.World().Step();
        EXPECT_FALSE(runner.slideDO) << "letting go stops the roll";
    }
}

TEST_F(ChallengeRunTest, AnUnsteeredRunCrashesAndStoresNothing) {
    StartChallenge(1);
    FlyUntilOver(40);
    ASSERT_EQ(Run()->GetResult(), gameManage::Result::Crash);
    // The same 210 that a won run has to reach, so the crash came before the end of level 1.
    EXPECT_LT(Run()->player->GetTransform().Position().z, 210);
    // The fallbacks equal the starting values, so a key that was never written passes as well as
    // one left unchanged.
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyChallengeLv, 1), 1);
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyGemScore, 0), 0);
    EXPECT_EQ(RunSummary::Collect(Engine()).challenge_result, "crash");
}

TEST_F(ChallengeRunTest, AWonRunFliesOnWithABoundedCourse) {
    ChallengeBot::Create(Engine(), false);
    StartChallenge(1);
    FlyUntilOver(40);
    ASSERT_EQ(Run()->GetResult(), gameManage::Result::Win);
    auto count = [&] { return Engine().FindObjectsWithTag("hole").size(); };
    // Both counts are taken at the moment of the win and serve as the ceiling for the minute of
    // flight that follows.
    std::size_t pieces = count(), objects = Engine().Objects().size();
    float z = Run()->player->GetTransform().Position().z;
    game_.World().StepSeconds(60);
    EXPECT_GT(Run()->player->GetTransform().Position().z, z + 1000) << "it flies on";
    const create* course = Engine().FindObjectOfType<create>();
    ASSERT_NE(course, nullptr);
    EXPECT_GT(course->Laid().size(), 60u) << "the tunnel went on ahead";
    // Pieces are added ahead and removed behind at different moments, so the count may stand
    // slightly above the one at the win.
    EXPECT_LE(count(), pieces + 2) << "pieces behind the camera are gone";
    EXPECT_LE(Engine().Objects().size(), objects + 60) << "effects and bullets expire";
}

TEST_F(ChallengeRunTest, TheBoardsBotGoesToTheChallengeAndComesBackToBePaid) {
    BotPlayer& board = BotPlayer::Create(Engine());
    // At 60 frames to a second the board's bot leaves for the challenge after about ten seconds.
    board.challengeEveryFrames = 600;
    ChallengeBot& flyer = ChallengeBot::Create(Engine(), true);
    Engine().Scenes().LoadScene(GameScenes::SceneInit);
    game_.World().Step(3);
    // Read once the board is up and before the challenge, so that the difference at the end is the
    // challenge's pay alone.
    int diamonds = PlayerData::Diamonds;
    for (int i = 0; i < 60 * 60 && flyer.backs == 0; ++i) game_.World().Step();
    ASSERT_EQ(board.challenges, 1);
    ASSERT_EQ(flyer.runs, 1);
    ASSERT_EQ(flyer.backs, 1);
    game_.World().Step(10);  // the press, the release, the load and the board's start
    ASSERT_NE(GameManager::Instance.Get(), nullptr) << "back on the board";
    // Two diamonds for each win, so the check also holds when the run crashes and nothing is due.
    EXPECT_EQ(PlayerData::Diamonds, diamonds + 2 * flyer.wins);
    // The score is cleared once it has been paid, so it cannot be paid again. The fallback of -1
    // tells a stored 0 from a missing key.
    EXPECT_EQ(game_.World().Prefs().GetInt(gameManage::KeyGemScore, -1), 0);
    EXPECT_FALSE(PlayerData::HasFlightTime);
}

}  // namespace
}  // namespace pelorin
