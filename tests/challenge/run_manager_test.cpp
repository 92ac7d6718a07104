// The run manager: level, finish and progress, the plane it dresses the runner with, the verdicts
// and what they store, and the buttons.
#include <gtest/gtest.h>

#include "challenge_fixture.h"
#include "core/entry/ctavrik_trace_extension.h"

namespace pelorin {
namespace {

using testing::ChallengeFixture;

TEST(ChallengeRun, FinishDistanceLevelTextAndProgress) {
    for (auto [level, finish] : {std::pair{1, 210}, {2, 220}, {10, 300}}) {
        ChallengeFixture f;
        if (level > 1) f.World().Prefs().SetInt("ChallengeLv", level);
        f.Load();
        EXPECT_EQ(f.Manager().maxDistance, finish);
        EXPECT_EQ(f.Manager().levelText->text, "Level " + std::to_string(level));
        EXPECT_FALSE(f.Manager().gameOverUI->ActiveSelf());
        f.SetZ(finish / 2.0f);
        f.World().Step();
        EXPECT_NEAR(f.Manager().process->Value(), 0.5f, 0.02f);
        EXPECT_FALSE(f.Manager().isOver);
        f.SetZ(static_cast<float>(finish));
        f.World().Step();
        EXPECT_TRUE(f.Manager().isOver) << "level " << level;
        EXPECT_EQ(f.Manager().GetResult(), gameManage::Result::Win);
    }
}

TEST(ChallengeRun, PlaneNumberIsClampedToTheRecordsAndDressesTheRunner) {
    struct Case {
        int stored;  // -1: never written
        int plane;
        bool logged;
    };
    for (Case c : {Case{-1, 1, true}, Case{0, 1, true}, Case{2, 2, false}, Case{99, 3, true}}) {
        ChallengeFixture f;
        if (c.stored >= 0) f.World().Prefs().SetInt("planeNum", c.stored);
        f.Load();
        EXPECT_EQ(f.Manager().PlaneLevel(), c.plane) << "stored " << c.stored;
        EXPECT_EQ(f.World().Logs().ContainsSubstring("names no plane record"), c.logged) << "stored " << c.stored;
        // Level 1 over plane level p: 1 / p in whole numbers; no division by zero for 0.
        EXPECT_FLOAT_EQ(f.Runner().smoothTime, c.plane == 1 ? 1.0f : 0.2f);
        const auto& hung = f.Plane()->GetTransform().Children();
        ASSERT_EQ(hung.size(), 1u);
        EXPECT_EQ(hung[0]->Name(), "model_" + std::to_string(c.plane));
        EXPECT_EQ(hung[0]->GetTransform().LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
        EXPECT_NEAR(hung[0]->GetTransform().LocalPosition().y, 0.1f * c.plane, 1e-5f);
    }
}

TEST(ChallengeRun, VerdictsAndWhatTheyStore) {
    std::vector<std::string> events;
    EntryToken tracker;
    auto listen = [&] {
        CtavrikTraceExtension::Hooks hooks;
        hooks.RecordEvent = [&](const std::string& key, int, bool) { events.push_back(key); };
        hooks.RecordEventOnce = [&](const std::string& key, bool) { events.push_back(key); };
        tracker = CtavrikTraceExtension::Entry::Install(std::move(hooks));
    };
    {
        // A win: the next level, two diamonds owed, the panel in the success colour.
        ChallengeFixture f;
        listen();
        f.World().Prefs().SetInt("ChallengeLv", 2);
        f.Load();
        f.Manager().gameOver(true);
        EXPECT_EQ(f.World().Prefs().GetInt("ChallengeLv", 0), 3);
        EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", 0), 2);
        EXPECT_EQ(f.Manager().resultText->text, "Challenge success");
        EXPECT_EQ(f.Manager().resultText->color, Color::FromRgba8(0x00B5FFFF));
        EXPECT_TRUE(f.Manager().diamondText->GetObject().ActiveSelf());
        EXPECT_EQ(f.Manager().levelTextOver->text, "Level 2") << "the level played, not the next";
        EXPECT_FALSE(f.Runner().stopMove) << "a won run flies on";
        EXPECT_TRUE(f.Runner().gameOverDO);
        // A later crash stops it but changes neither the verdict nor the level shown.
        f.Manager().gameOver(false);
        EXPECT_EQ(f.Manager().resultText->text, "Challenge success");
        EXPECT_EQ(f.Manager().levelTextOver->text, "Level 2");
        EXPECT_EQ(f.World().Prefs().GetInt("ChallengeLv", 0), 3);
        EXPECT_EQ(events, std::vector<std::string>{"Challenge_Lv2"});
    }
    {
        // Odd levels record nothing; a second win before going back adds its diamonds too.
        ChallengeFixture f;
        listen();
        f.World().Prefs().SetInt("ChallengeLv", 3);
        f.World().Prefs().SetInt("highestGemScore", 2);
        f.Load();
        f.Manager().gameOver(true);
        EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", 0), 4);
        EXPECT_EQ(f.World().Prefs().GetInt("ChallengeLv", 0), 4);
        EXPECT_EQ(events.size(), 1u);
    }
    {
        // A loss stores nothing and hides the reward.
        ChallengeFixture f;
        f.Load();
        f.Manager().gameOver(false);
        EXPECT_EQ(f.World().Prefs().GetInt("ChallengeLv", -1), -1);
        EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", -1), -1);
        EXPECT_EQ(f.Manager().resultText->text, "Challenge failed");
        EXPECT_EQ(f.Manager().resultText->color, Color::FromRgba8(0xFF0000FF));
        EXPECT_FALSE(f.Manager().diamondText->GetObject().ActiveSelf());
        EXPECT_TRUE(f.Runner().stopMove);
    }
    tracker.Reset();
}

TEST(ChallengeRun, ACrashThenTheFinishIsStillACrash) {
    ChallengeFixture f;
    f.Load();
    f.SetZ(208);
    f.Runner().gameOver();  // the crash sequence starts; the verdict follows half a second later
    f.SetZ(215);
    f.World().Step();
    EXPECT_FALSE(f.Manager().isOver) << "the finish is ignored once crashed";
    f.World().StepSeconds(0.5);
    EXPECT_TRUE(f.Manager().isOver);
    EXPECT_EQ(f.Manager().GetResult(), gameManage::Result::Crash);
    EXPECT_EQ(f.Manager().resultText->text, "Challenge failed");
    EXPECT_EQ(f.World().Prefs().GetInt("highestGemScore", 0), 0);
    EXPECT_EQ(f.World().Prefs().GetInt("ChallengeLv", 1), 1);
}

TEST(ChallengeRun, PauseResumeRestartAndBackSetTheTimeScale) {
    ChallengeFixture f;
    f.Load();
    Engine& e = f.World().GetEngine();
    f.Manager().btnPause();
    EXPECT_EQ(e.TimeScale(), 0);
    f.Manager().btnResume();
    EXPECT_EQ(e.TimeScale(), 1);
    // Restart from the pause panel: the new run must not start frozen.
    f.Manager().btnPause();
    f.Manager().btnRestart();
    f.World().Step();
    EXPECT_EQ(e.TimeScale(), 1);
    EXPECT_EQ(e.Scenes().ActiveSceneName(), "challenge");
    float z0 = f.Runner().GetTransform().Position().z;
    f.World().Step(10);
    EXPECT_GT(f.Runner().GetTransform().Position().z, z0);
    f.Manager().btnPause();
    f.Manager().btnMain();
    f.World().Step();
    EXPECT_EQ(e.TimeScale(), 1);
    EXPECT_EQ(f.boardLoads, 1);
    EXPECT_EQ(e.Scenes().ActiveSceneName(), "Scene-Dev");
}

}  // namespace
}  // namespace pelorin
