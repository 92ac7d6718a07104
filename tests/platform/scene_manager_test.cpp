// Scenes: builders by name, loads as the only scene, background loads with held activation,
// unloads, and objects that persist across loads.
#include <gtest/gtest.h>

#include <cmath>

#include "testkit/lifecycle_probe.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::AddProbe;
using testing::Journal;

// Registers two small scenes for the tests to load. Registering just stores a builder; the two
// counters show when, and how often, it really ran. The builders capture this and write to the
// journal, so both must outlive any load.
struct SceneFixture : ::testing::Test {
    Journal j;  // before the world: the engine's teardown still writes to it
    testing::TestWorld w;
    SceneManager& scenes = w.GetEngine().Scenes();
    int menuBuilds = 0, gameBuilds = 0;

    void SetUp() override {
        scenes.Register("Menu", [this] {
            ++menuBuilds;
            AddProbe(*SceneObject::Create("MenuRoot"), j, "menu");
        });
        // The probe sits on the child, so journal lines from this scene start with "board" and the
        // child's fate can be followed apart from its root's.
        scenes.Register("Game", [this] {
            ++gameBuilds;
            SceneObject* root = SceneObject::Create("GameRoot");
            AddProbe(*SceneObject::Create("Board", root), j, "board");
        });
    }
    SceneObject* Find(const std::string& name) { return w.GetEngine().FindByName(name); }
};

TEST_F(SceneFixture, LoadingReplacesEverySceneButKeepsPersistentObjects) {
    SceneObject* loose = SceneObject::Create("MadeBeforeAnyScene");
    // The Ref tests false once its object is destroyed, whereas the raw pointer could no longer be
    // used to find out.
    Ref<SceneObject> looseRef(loose);
    SceneObject* keeper = SceneObject::Create("Keeper");
    SceneObject* keeperChild = SceneObject::Create("KeeperChild", keeper);
    w.GetEngine().DontDestroyOnLoad(keeperChild);  // the whole tree stays, from any of its objects

    scenes.LoadScene("Menu");
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    ASSERT_NE(Find("MenuRoot"), nullptr);
    EXPECT_EQ(Find("MenuRoot")->Scene(), scenes.ActiveScene());
    Ref<SceneObject> menuRoot(Find("MenuRoot"));
    EXPECT_FALSE(looseRef) << "an object of no loaded scene does not survive a load";

    scenes.LoadScene("Game");
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(j.Count("menu.OnDestroy"), 1);
    // The persistent scene has a name, as NameOf shows below, but is not listed among the loaded
    // scenes.
    EXPECT_EQ(scenes.LoadedSceneNames(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(Find("Keeper"), keeper);
    EXPECT_EQ(Find("KeeperChild"), keeperChild);
    EXPECT_EQ(scenes.NameOf(keeperChild->Scene()), "DontDestroyOnLoad");

    // A child made later under a persistent object is persistent too, and so is a scene's
    // subtree moved under one; taken out again, it stays persistent.
    SceneObject* late = SceneObject::Create("Late", keeper);
    // Fetched while it still belongs to Game. Moving GameRoot under the keeper carries this child
    // along into the persistent scene.
    SceneObject* board = Find("Board");
    Find("GameRoot")->GetTransform().SetParent(&keeper->GetTransform());
    EXPECT_EQ(board->Scene(), SceneManager::kPersistentScene);
    board->GetTransform().SetParent(nullptr);
    // This load unloads Game, so Board and GameRoot survive it because they changed scene, not
    // because Game stayed.
    scenes.LoadScene("Menu");
    EXPECT_EQ(Find("Late"), late);
    EXPECT_EQ(Find("Board"), board);
    EXPECT_NE(Find("GameRoot"), nullptr);
    // Loading a scene again runs its builder again; nothing is reused from the first Menu.
    EXPECT_EQ(menuBuilds, 2);
}

// Needy looks for Board in its Awake, yet is added before Board exists. Waking components as they
// are added would leave sawBoard false.
TEST_F(SceneFixture, BuilderObjectsWakeOnlyAfterTheWholeSceneIsBuilt) {
    struct Needy : Component {
        bool sawBoard = false;
        void Awake() override { sawBoard = Engine::Current().FindByName("Board") != nullptr; }
    };
    Needy* needy = nullptr;
    scenes.Register("Ordered", [&] {
        needy = &SceneObject::Create("First")->AddComponent<Needy>();
        SceneObject::Create("Board");
    });
    scenes.LoadScene("Ordered");
    ASSERT_NE(needy, nullptr);
    EXPECT_TRUE(needy->sawBoard);
}

// Called between frames, LoadScene takes effect at once, but a request from inside Update has to
// wait: the object asking for it belongs to the scene that is about to go.
TEST_F(SceneFixture, LoadRequestedDuringAFrameHappensAtItsEnd) {
    scenes.LoadScene("Menu");
    w.Step();
    auto& probe = *Find("MenuRoot")->GetComponent<testing::LifecycleProbe>();
    // The hook lives on the menu's probe, so it goes away with that scene and does not ask for
    // Game again in the next frame.
    probe.hook = [this](testing::LifecycleProbe&, const std::string& step) {
        if (step == "Update") scenes.LoadScene("Game");
    };
    // Drops the menu's own Awake, Start and first Update, so the list below covers exactly one
    // frame.
    j.Clear();
    w.Step();
    // The old scene finished its frame before it went; the new one starts before that frame is
    // drawn, so its first picture shows it started, and updates from the next frame on.
    EXPECT_EQ(j.Only({"Update", "LateUpdate", "OnDestroy", "Awake", "Start"}),
              (std::vector<std::string>{"menu.Update", "menu.LateUpdate", "menu.OnDestroy", "board.Awake",
                                        "board.Start"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    w.Step();
    // Both counts run from the Clear, so a single Update after two frames proves the new scene did
    // not update in the frame that loaded it.
    EXPECT_EQ(j.Count("board.Start"), 1);
    EXPECT_EQ(j.Count("board.Update"), 1);
    EXPECT_EQ(gameBuilds, 1);
}

TEST_F(SceneFixture, UnknownSceneIsAnErrorThatChangesNothing) {
    scenes.LoadScene("Menu");
    SceneHandle before = scenes.ActiveScene();
    scenes.LoadScene("Scene-Missing");
    EXPECT_EQ(scenes.LoadSceneAsync("Scene-Missing"), nullptr);
    scenes.UnloadScene("Scene-Missing");
    // A few frames give a wrongly queued load or unload the chance to show itself.
    w.Step(3);
    EXPECT_EQ(scenes.ActiveScene(), before);
    EXPECT_NE(Find("MenuRoot"), nullptr);
    int naming = 0;
    for (const auto& line : w.Logs().Lines())
        if (line.level == LogLevel::Error && line.text.find("Scene-Missing") != std::string::npos) ++naming;
    // One error for each of the three requests: the plain load, the background load and the
    // unload.
    EXPECT_EQ(naming, 3);
}

TEST_F(SceneFixture, UnloadByNameRemovesOnlyThatScene) {
    scenes.LoadScene("Menu");
    // An additive load leaves Menu both loaded and active, which decides where Spawned goes below.
    scenes.LoadScene("Game", LoadSceneMode::Additive);
    EXPECT_EQ(scenes.LoadedSceneNames(), (std::vector<std::string>{"Menu", "Game"}));
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    // Objects made outside a builder go to the active scene.
    SceneObject* spawned = SceneObject::Create("Spawned");
    EXPECT_EQ(spawned->Scene(), scenes.ActiveScene());

    scenes.UnloadScene("Game");
    EXPECT_FALSE(scenes.IsLoaded("Game"));
    EXPECT_EQ(Find("Board"), nullptr);
    EXPECT_NE(Find("MenuRoot"), nullptr);
    scenes.UnloadScene("Menu");
    // Spawned was made by no builder, but it belongs to Menu as the scene active at its creation
    // and is removed with it.
    EXPECT_EQ(Find("Spawned"), nullptr);
    EXPECT_TRUE(scenes.LoadedSceneNames().empty());
}

// Follows one held load through its stages: progress grows while the simulated time runs, rests at
// 0.9 however long activation is refused, and jumps to 1 when the scene is activated.
TEST_F(SceneFixture, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    scenes.LoadScene("Menu");
    scenes.SetLoadDuration("Game", 0.3);
    auto op = scenes.LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    float last = op->Progress();
    EXPECT_EQ(last, 0.0f);
    // 0.3 s is 18 frames at 60 a second, so the first 17 must each raise the progress and stay
    // below 0.9.
    for (int frame = 1; frame <= 17; ++frame) {
        w.Step();
        EXPECT_GT(op->Progress(), last) << "frame " << frame;
        EXPECT_LT(op->Progress(), 0.9f) << "frame " << frame;
        last = op->Progress();
    }
    w.Step();  // 18 frames of 1/60 s: the 0.3 s have passed
    EXPECT_EQ(op->Progress(), 0.9f);
    w.StepSeconds(2.0);
    EXPECT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(scenes.ActiveSceneName(), "Menu");
    // The builder has not run during the hold, so none of Game's objects exist before activation
    // is allowed.
    EXPECT_EQ(gameBuilds, 0);

    // Allowing activation does not switch scenes by itself here; the check comes after the next
    // step, which builds Game and removes Menu.
    op->SetAllowSceneActivation(true);
    w.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    EXPECT_EQ(Find("MenuRoot"), nullptr);
}

// The frame counts are duration times 60: 3.0 gives 180 and 0.3 gives 18. A duration of zero still
// takes one frame, so the scene is not active when LoadSceneAsync returns.
TEST_F(SceneFixture, BackgroundLoadTakesItsSimulatedTime) {
    struct Case {
        double duration;
        int framesToLoad;  // frames of 1/60 s until the scene is active
    };
    for (Case c : {Case{3.0, 180}, Case{0.3, 18}, Case{0.0, 1}}) {
        SCOPED_TRACE(c.duration);
        // A fresh world for each case, so the time scale of zero set near the end does not carry
        // over into the next one.
        testing::TestWorld world;
        SceneManager& sm = world.GetEngine().Scenes();
        int builds = 0;
        sm.Register("Big", [&] { ++builds; });
        sm.SetLoadDuration("Big", c.duration);
        auto op = sm.LoadSceneAsync("Big");
        // One frame short of the expected count, so finishing early fails here and finishing late
        // fails after the next step.
        world.Step(c.framesToLoad - 1);
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(builds, 0);
        world.Step();
        EXPECT_TRUE(op->IsDone());
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(sm.ActiveSceneName(), "Big");
        // Loading runs on real time: a stopped game still loads.
        world.GetEngine().SetTimeScale(0);
        auto again = sm.LoadSceneAsync("Big");
        world.Step(c.framesToLoad);
        EXPECT_TRUE(again->IsDone());
    }
}

TEST_F(SceneFixture, PersistentLoaderSeesTheLoadThrough) {
    // The pattern of a loading panel: a persistent object's routine drives a held load.
    struct Loader : Component {};
    SceneObject* panel = SceneObject::Create("LoadingPanel");
    w.GetEngine().DontDestroyOnLoad(panel);
    auto& loader = panel->AddComponent<Loader>();
    scenes.LoadScene("Menu");
    scenes.SetLoadDuration("Game", 3.0);
    // Negative start values make the checks at the end fail if the routine stops before reaching
    // either point.
    double reachedAt = -1, activeAt = -1;
    // The coroutine reads its captures through this lambda object, not from copies in its own
    // frame, so the lambda must stay alive as long as the routine runs. Calling a temporary lambda
    // here would leave it with dangling references.
    auto routine = [&]() -> Routine {
        auto op = Engine::Current().Scenes().LoadSceneAsync("Game");
        op->SetAllowSceneActivation(false);
        double t0 = Time::time();
        while (op->Progress() < 0.9f) co_await NextFrame{};
        reachedAt = Time::time() - t0;
        op->SetAllowSceneActivation(true);
        // Two waits put activeAt two frames after reachedAt, at 3.0 + 2/60, about 3.033 s. By then
        // Menu has been replaced, so getting here also shows that the routine survived the load
        // together with its panel.
        co_await NextFrame{};
        co_await NextFrame{};
        activeAt = Time::time() - t0;
    };
    loader.StartRoutine(routine());
    // Four seconds leave room beyond the 3.033 s the routine needs.
    w.StepSeconds(4);
    EXPECT_NEAR(reachedAt, 3.0, 1e-6);
    EXPECT_NEAR(activeAt, 3.0 + 2.0 / 60, 1e-6);
    EXPECT_EQ(scenes.ActiveSceneName(), "Game");
    EXPECT_NE(Find("LoadingPanel"), nullptr);
}

}  // namespace
}  // namespace pelorin
