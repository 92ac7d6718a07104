// Deferred destruction: a destroyed object lives to the end of the frame, then every weak
// reference to it, its children and their components reads empty.
#include <gtest/gtest.h>

#include "testkit/lifecycle_probe.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::AddProbe;
using testing::Journal;
using testing::LifecycleProbe;
using Lines = std::vector<std::string>;

struct Tree {
    SceneObject* root;
    SceneObject* child;
    LifecycleProbe* rootProbe;
    LifecycleProbe* childProbe;
};

Tree MakeTree(Journal& j) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    return {root, child, &AddProbe(*root, j, "root"), &AddProbe(*child, j, "child")};
}

TEST(EngineDestroy, ObjectLivesToTheEndOfTheFrameThenEveryRefReadsEmpty) {
    Journal j, sideJ;  // before the world: the engine's teardown still writes to them
    testing::TestWorld w;
    // Destroyed in the middle of a frame, by a component that updates before the doomed ones.
    auto& killer = AddProbe(*SceneObject::Create("killer"), sideJ, "killer");
    Tree t = MakeTree(j);
    Ref<SceneObject> root(t.root), child(t.child);
    Ref<LifecycleProbe> rootProbe(t.rootProbe), childProbe(t.childProbe);
    Ref<Component> asBase(rootProbe);
    w.Step();
    killer.hook = [&](LifecycleProbe&, const std::string& step) {
        if (step == "Update" && root) Destroy(root.Get());
    };
    j.Clear();
    w.Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
    EXPECT_FALSE(rootProbe);
    EXPECT_FALSE(childProbe);
    EXPECT_FALSE(asBase);
    EXPECT_TRUE(root.IsAssigned());
    EXPECT_EQ(root.Get(), nullptr);
    // The doomed objects still ran the rest of their frame, then were disabled and destroyed.
    EXPECT_EQ(j.Only({"Update", "LateUpdate", "OnDisable", "OnDestroy"}), (Lines{"root.Update", "child.Update", "root.LateUpdate", "child.LateUpdate",
                                "root.OnDisable", "child.OnDisable", "root.OnDestroy", "child.OnDestroy"}));
    j.Clear();
    w.Step(2);
    EXPECT_TRUE(j.Lines().empty());
    EXPECT_EQ(w.GetEngine().Objects().size(), 1u) << "only the killer is left";
}

TEST(EngineDestroy, DestroyOutsideAFrameHappensAtTheEndOfTheNextOne) {
    Journal j;
    testing::TestWorld w;
    Tree t = MakeTree(j);
    Ref<SceneObject> root(t.root);
    w.Step();
    Destroy(t.root);
    Destroy(t.root);  // twice is harmless
    EXPECT_TRUE(root);
    j.Clear();
    w.Step();
    EXPECT_FALSE(root);
    EXPECT_EQ(j.Count("root.OnDestroy"), 1);
    EXPECT_EQ(j.Count("root.Update"), 1);
}

TEST(EngineDestroy, ComponentAloneIsRemovedAndTheObjectLives) {
    Journal j;
    testing::TestWorld w;
    Tree t = MakeTree(j);
    Ref<SceneObject> root(t.root);
    Ref<LifecycleProbe> probe(t.rootProbe);
    w.Step();
    j.Clear();
    Destroy(t.rootProbe);
    EXPECT_EQ(t.root->GetComponent<LifecycleProbe>(), t.rootProbe) << "still there until the frame ends";
    w.Step();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(root);
    EXPECT_EQ(t.root->GetComponent<LifecycleProbe>(), nullptr);
    EXPECT_TRUE(t.root->Components().empty());
    EXPECT_EQ(j.Only({"OnDisable", "OnDestroy"}), (Lines{"root.OnDisable", "root.OnDestroy"}));
    EXPECT_EQ(t.child->GetComponent<LifecycleProbe>(), t.childProbe);
}

TEST(EngineDestroy, DestroyRequestedDuringTheSweepIsDoneInTheSameSweep) {
    Journal j;
    testing::TestWorld w;
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Ref<SceneObject> bRef(b);
    auto& pa = AddProbe(*a, j, "a");
    AddProbe(*b, j, "b");
    pa.hook = [b](LifecycleProbe&, const std::string& step) {
        if (step == "OnDestroy") Destroy(b);
    };
    w.Step();
    Destroy(a);
    w.Step();
    EXPECT_FALSE(bRef);
    EXPECT_EQ(j.Count("b.OnDestroy"), 1);
}

TEST(EngineDestroy, ChildDestroyedAloneLeavesTheParentsChildren) {
    Journal j;
    testing::TestWorld w;
    Tree t = MakeTree(j);
    SceneObject* sibling = SceneObject::Create("sibling", t.root);
    Destroy(t.child);
    w.Step();
    ASSERT_EQ(t.root->GetTransform().ChildCount(), 1);
    EXPECT_EQ(&t.root->GetTransform().GetChild(0)->GetObject(), sibling);
    EXPECT_EQ(t.root->Find("child"), nullptr);
}

TEST(EngineDestroy, NeverWokenComponentGetsNoOnDestroy) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = SceneObject::Create("hidden");
    o->SetActive(false);
    AddProbe(*o, j, "a");
    Destroy(o);
    w.Step();
    EXPECT_TRUE(j.Lines().empty());
    EXPECT_TRUE(w.GetEngine().Objects().empty());
}

TEST(EngineDestroy, DestroyedObjectsAreNotFound) {
    Journal j;
    testing::TestWorld w;
    Tree t = MakeTree(j);
    t.root->SetTag("Player");
    Ref<SceneObject> handle(t.root);
    Destroy(t.root);
    // Once destruction is asked for, finds skip the object (a manager about to go is never
    // picked as an instance), while its handles still read until the frame ends.
    EXPECT_EQ(w.GetEngine().FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<LifecycleProbe>(), nullptr);
    EXPECT_TRUE(handle);
    w.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(w.GetEngine().FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<LifecycleProbe>(), nullptr);
    EXPECT_EQ(w.GetEngine().FindByName("child"), nullptr);
}

}  // namespace
}  // namespace pelorin
