/*
 * Checks which object a Singleton keeps as its instance when a second one appears or the scene
 * changes. Objects are made inside Engine's Build, which holds back Awake until the given function
 * ends, so a probe's fields are set before it wakes. Destruction of a duplicate shows only after
 * the world has stepped.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

struct ProbeManager : Singleton<ProbeManager> {
    int ownAwakeWork = 0;
    void Awake() override {
        // The base step goes first and returns normally even for a duplicate, so the rest of an
        // override still runs on an object that is about to go.
        Singleton::Awake();
        ++ownAwakeWork;
    }
};

// The persistent flag is set inside Build because Awake would otherwise run before it.
SceneObject* MakeProbe(const char* name, bool persistent = false) {
    SceneObject* o = nullptr;
    Engine::Current().Build([&] {
        o = SceneObject::Create(name);
        o->AddComponent<ProbeManager>()._IsPersistent = persistent;
    });
    return o;
}

TEST(Singleton, SecondObjectDestroysItselfAndTheFirstStays) {
    testing::TestWorld world;
    SceneObject* first = MakeProbe("First");
    SceneObject* second = MakeProbe("Second");
    EXPECT_EQ(ProbeManager::Instance.Get(), first->GetComponent<ProbeManager>());
    EXPECT_EQ(second->GetComponent<ProbeManager>()->ownAwakeWork, 1);  // its own step still ran
    // Taken while the object still exists; after the step the raw pointer would dangle, while the
    // Ref turns false.
    Ref<SceneObject> secondRef(second);
    world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ProbeManager::Instance.Get(), first->GetComponent<ProbeManager>());
    EXPECT_EQ(ProbeManager::InstanceAwake(), first->GetComponent<ProbeManager>());
}

TEST(Singleton, InstanceAwakeFindsTheObjectBeforeItsCreationStep) {
    testing::TestWorld world;
    EXPECT_EQ(ProbeManager::InstanceAwake(), nullptr);
    Engine::Current().Build([&] {
        auto& probe = SceneObject::Create("Probe")->AddComponent<ProbeManager>();
        // Awake has not run yet, so the next line can only succeed by searching for the object.
        EXPECT_EQ(probe.ownAwakeWork, 0);
        EXPECT_EQ(ProbeManager::InstanceAwake(), &probe);
    });
    EXPECT_EQ(ProbeManager::Instance->ownAwakeWork, 1);
}

class SceneChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& scenes = world.GetEngine().Scenes();
        scenes.Register("WithProbe", [] { MakeProbe("Probe"); });
        scenes.Register("WithPersistentProbe", [] { MakeProbe("Probe", true); });
        scenes.Register("Empty", [] { SceneObject::Create("Nothing"); });
    }
    testing::TestWorld world;
};

TEST_F(SceneChangeTest, NonPersistentInstanceIsForgotten) {
    world.GetEngine().Scenes().LoadScene("WithProbe");
    ProbeManager* old = ProbeManager::Instance.Get();
    ASSERT_NE(old, nullptr);
    world.GetEngine().Scenes().LoadScene("Empty");
    // The reference must be cleared, not left pointing at an object that went with its scene.
    EXPECT_FALSE(ProbeManager::Instance.IsAssigned());
    EXPECT_EQ(ProbeManager::InstanceAwake(), nullptr);
    world.GetEngine().Scenes().LoadScene("WithProbe");
    ASSERT_NE(ProbeManager::Instance.Get(), nullptr);
    // Compares scenes and not addresses, as a new object may land where the old one was.
    EXPECT_EQ(ProbeManager::Instance->GetObject().Scene(),
              world.GetEngine().Scenes().ActiveScene());
}

TEST_F(SceneChangeTest, PersistentInstanceSurvivesAndTheNewSceneCopyGoes) {
    world.GetEngine().Scenes().LoadScene("WithPersistentProbe");
    ProbeManager* kept = ProbeManager::Instance.Get();
    ASSERT_NE(kept, nullptr);
    world.GetEngine().Scenes().LoadScene("Empty");
    EXPECT_EQ(ProbeManager::Instance.Get(), kept);
    world.GetEngine().Scenes().LoadScene("WithPersistentProbe");
    // The reloaded scene brings a second probe, which needs this step to disappear.
    world.Step();
    EXPECT_EQ(ProbeManager::Instance.Get(), kept);
    EXPECT_EQ(world.GetEngine().FindObjectsOfType<ProbeManager>().size(), 1u);
}

}  // namespace
}  // namespace pelorin
