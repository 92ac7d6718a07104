// The loading panel's timings on the fake frame clock: the fades, the minimum second on screen,
// held activation at 90 %, the callbacks, and the loads it refuses.
#include "shell/loading_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry/loading_manager_extension.h"
#include "platform/scene_object.h"
#include "shell/game_instance.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;
constexpr double kFrame = TestWorld::kFrame;

// A start scene holding the persistent manager and two scenes to go to; the time each target
// scene was built is noted.
struct LoadingScenes {
    explicit LoadingScenes(bool withManager = true) {
        Engine& engine = world.GetEngine();
        engine.Scenes().Register("Start", [this, withManager] {
            if (!withManager) return;
            SceneObject* root = SceneObject::Create("LoadingManager");
            manager = &root->AddComponent<LoadingManager>();
            manager->_IsPersistent = true;
            SceneObject* panel = SceneObject::Create("Panel", root);
            manager->_CanvasGroup = &panel->AddComponent<GroupOpacity>();
            manager->_TransformPanel = panel;
        });
        for (const char* name : {"Scene-Dev", "Other"})
            engine.Scenes().Register(name, [this, name] { built.push_back({name, Time::time()}); });
        engine.Scenes().LoadScene("Start");
        world.Step();
    }
    float Alpha() const { return manager->_CanvasGroup->alpha; }
    bool PanelShown() const { return manager->_TransformPanel->ActiveSelf(); }

    struct Built {
        std::string scene;
        double time;
    };
    TestWorld world;
    LoadingManager* manager = nullptr;
    std::vector<Built> built;
};

TEST(LoadingManager, PanelStaysAtLeastASecondAndASlowLoadActivatesAtNinetyPercent) {
    struct Case {
        double loadSeconds, upFromLoadStart;
    };
    for (Case c : {Case{0.3, 1.0}, Case{0.0, 1.0}, Case{3.0, 3.0}}) {
        SCOPED_TRACE(c.loadSeconds);
        LoadingScenes s;
        s.world.GetEngine().Scenes().SetLoadDuration("Scene-Dev", c.loadSeconds);
        double loadStart = -1, ended = -1;
        ASSERT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, SceneEnums::SceneID::SceneDev, [&] { ended = Time::time(); }),
                  s.manager);
        s.manager->_OnBeginLoading += Callback<>([&] { loadStart = Time::time(); });
        s.world.StepSeconds(c.loadSeconds + 2);
        ASSERT_EQ(s.built.size(), 1u);
        ASSERT_GE(loadStart, 0);
        // Activation is asked for in the frame the wait ends and happens at that frame's end.
        EXPECT_NEAR(s.built[0].time - loadStart, c.upFromLoadStart, 1.5 * kFrame);
        EXPECT_EQ(s.world.GetEngine().Scenes().ActiveSceneName(), "Scene-Dev");
        // The end callback runs after the fade-out, about 0.2 s after activation.
        EXPECT_NEAR(ended - s.built[0].time, 0.2, 2.5 * kFrame);
        EXPECT_FALSE(s.manager->IsLoading());
        EXPECT_FALSE(s.PanelShown());
    }
}

TEST(LoadingManager, FadesInAndOutByFiveTimesTheFrameTime) {
    LoadingScenes s;
    s.world.GetEngine().Scenes().SetLoadDuration("Scene-Dev", 0.5);
    ASSERT_TRUE(s.manager->Execute("Scene-Dev", true, true, "Boarding"));
    EXPECT_TRUE(s.PanelShown());
    // The routine takes its first step as it starts, then one a frame: twelve steps to opaque.
    std::vector<float> fadeIn{s.Alpha()};
    for (int i = 0; i < 12; ++i) {
        s.world.Step();
        fadeIn.push_back(s.Alpha());
    }
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(fadeIn[i], (i + 1) * 5 * kFrame, 1e-4) << "step " << i;
    EXPECT_EQ(fadeIn[12], 1.0f);
    // Up and opaque until activation, then back to nothing in twelve frames.
    while (s.built.empty()) {
        EXPECT_EQ(s.Alpha(), 1.0f);
        s.world.Step();
    }
    int fadeFrames = 0;
    while (s.manager->IsLoading() && fadeFrames < 100) {
        s.world.Step();
        ++fadeFrames;
    }
    EXPECT_EQ(s.Alpha(), 0.0f);
    EXPECT_GE(fadeFrames, 12);
    EXPECT_LE(fadeFrames, 14);
}

TEST(LoadingManager, BeginRunsOncePerLoadAndEndStaysForLaterLoads) {
    LoadingScenes s;
    int begins = 0, ends = 0;
    s.manager->RegisterEvent(MulticastCallback<>().Plus(Callback<>([&] { ++begins; })),
                             MulticastCallback<>().Plus(Callback<>([&] { ++ends; })));
    ASSERT_TRUE(s.manager->Execute("Scene-Dev", true, true, ""));
    s.world.StepSeconds(2);
    ASSERT_TRUE(s.manager->Execute("Other", true, true, ""));
    s.world.StepSeconds(2);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 2);
    ASSERT_EQ(s.built.size(), 2u);
    EXPECT_EQ(s.world.GetEngine().Scenes().ActiveSceneName(), "Other");
}

TEST(LoadingManager, RefusesASecondLoadWhileOneRunsAndAnUnknownScene) {
    LoadingScenes s;
    int firstEnds = 0, secondEnds = 0;
    ASSERT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, "Scene-Dev", {}, [&] { ++firstEnds; }), s.manager);
    s.world.Step(5);
    EXPECT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, "Other", {}, [&] { ++secondEnds; }), nullptr);
    EXPECT_TRUE(s.world.Logs().ContainsSubstring("\"Scene-Dev\" is still loading; the load of \"Other\" is refused"));
    s.world.StepSeconds(2);
    ASSERT_EQ(s.built.size(), 1u);
    EXPECT_EQ(s.built[0].scene, "Scene-Dev");
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);

    // An unknown name changes nothing: no panel, no callback, the scene stays.
    int ran = 0;
    EXPECT_EQ(LoadingManagerExtension::ExecuteLoading(nullptr, "Scene-Nowhere", [&] { ++ran; }, [&] { ++ran; }), nullptr);
    EXPECT_TRUE(s.world.Logs().ContainsSubstring("no scene named \"Scene-Nowhere\""));
    EXPECT_FALSE(s.manager->Execute("Scene-Nowhere", true, true, ""));
    s.world.Step(3);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(s.PanelShown());
    EXPECT_FALSE(s.manager->IsLoading());
    EXPECT_EQ(s.world.GetEngine().Scenes().ActiveSceneName(), "Scene-Dev");
    s.world.Step();
    EXPECT_EQ(firstEnds, 1);  // the kept end callback is not run by a refused load
}

TEST(LoadingManager, WithoutAManagerTheSceneLoadsAtOnceBetweenBothCallbacks) {
    LoadingScenes s(false);
    std::vector<std::string> order;
    EXPECT_EQ(LoadingManagerExtension::ExecuteLoading(
                  "Scene-Dev", [&] { order.push_back("start"); }, [&] { order.push_back("end"); }, ""),
              nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(s.world.GetEngine().Scenes().ActiveSceneName(), "Scene-Dev");
    ASSERT_EQ(s.built.size(), 1u);
}

TEST(LoadingManager, GameInstanceLoadsItsSceneBehindThePanelAndTheManagerOutlivesTheChange) {
    LoadingScenes s;
    s.world.GetEngine().Build([] { SceneObject::Create("GameInstance")->AddComponent<GameInstance>(); });
    s.world.Step();
    EXPECT_TRUE(s.manager->IsLoading());
    s.world.StepSeconds(2);
    ASSERT_EQ(s.built.size(), 1u);
    EXPECT_EQ(s.built[0].scene, "Scene-Dev");
    EXPECT_EQ(LoadingManager::Instance.Get(), s.manager);
    EXPECT_EQ(s.world.GetEngine().Scenes().NameOf(s.manager->GetObject().Scene()), "DontDestroyOnLoad");
}

}  // namespace
}  // namespace pelorin
