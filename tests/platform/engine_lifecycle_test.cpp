// Lifecycle order: Awake, OnEnable, Start once before the first Update, and the enable and
// disable notifications that follow activation changes of an object or its parents.
#include <gtest/gtest.h>

#include "testkit/lifecycle_probe.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::AddProbe;
using testing::Journal;
using testing::LifecycleProbe;
using Lines = std::vector<std::string>;

TEST(EngineLifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = SceneObject::Create("o");
    AddProbe(*o, j, "a");
    EXPECT_EQ(j.Lines(), (Lines{"a.Awake", "a.OnEnable"}));  // at once, outside a frame
    // Only picks four kinds of step from the journal; the FixedUpdate and LateUpdate lines the
    // probe also logs would otherwise mix in.
    w.Step(3);
    EXPECT_EQ(j.Only({"Awake", "OnEnable", "Start", "Update"}),
              (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.Update"}));
    // Disabling and enabling again does not start it a second time.
    o->SetActive(false);
    o->SetActive(true);
    w.Step();
    // The journal is not cleared in this test, so the counts span all four frames: a second Start
    // after the reactivation would read 2 here.
    EXPECT_EQ(j.Count("a.Start"), 1);
    EXPECT_EQ(j.Count("a.Awake"), 1);
}

TEST(EngineLifecycle, BuildHoldsAwakeUntilFieldsAreSet) {
    testing::TestWorld w;
    // Awake copies size, which tells the cases apart: -1 means Awake has not run, 0 means it ran
    // before the field was set, and 7 or 3 that it ran after.
    struct Configured : Component {
        int size = 0;
        int sizeSeenInAwake = -1;
        void Awake() override { sizeSeenInAwake = size; }
    };
    Configured* c = nullptr;
    // Outside Build, AddComponent runs Awake before it returns, so c->size = 7 would come too late
    // and Awake would see 0. Build puts Awake off until the lambda is done.
    w.GetEngine().Build([&] {
        SceneObject* o = SceneObject::Create("o");
        c = &o->AddComponent<Configured>();
        c->size = 7;
    });
    EXPECT_EQ(c->sizeSeenInAwake, 7);

    // The same holds for a template, and for components on its children.
    Configured* child = nullptr;
    Template tmpl{"t", [&](SceneObject& root) {
                      child = &SceneObject::Create("child", &root)->AddComponent<Configured>();
                      child->size = 3;
                  }};
    // No Build is needed here: Instantiate itself holds Awake back while the template's lambda
    // runs, and has woken the child by the time it returns.
    Instantiate(tmpl);
    EXPECT_EQ(child->sizeSeenInAwake, 3);
}

TEST(EngineLifecycle, ComponentAddedDuringAFrameStartsBeforeItsFirstUpdate) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = SceneObject::Create("o");
    auto& a = AddProbe(*o, j, "a");
    w.Step();
    bool added = false;
    // The hook runs at every step of a, so the flag limits it to one b; without it the next
    // frame's Update would add another.
    a.hook = [&](LifecycleProbe&, const std::string& step) {
        if (step != "Update" || added) return;
        added = true;
        AddProbe(*SceneObject::Create("late"), j, "b");
    };
    j.Clear();
    w.Step();  // b is added in a's Update: woken at once, not updated nor late-updated this frame
    EXPECT_EQ(j.Only({"Awake", "OnEnable", "Start", "Update", "LateUpdate"}),
              (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    j.Clear();
    // Pending starts run before the update phase, so b.Start comes ahead of a.Update although a
    // was created first.
    w.Step();
    EXPECT_EQ(j.Only({"Start", "Update", "LateUpdate"}),
              (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(EngineLifecycle, ObjectCreatedInactiveWakesWhenActivated) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = nullptr;
    w.GetEngine().Build([&] {
        o = SceneObject::Create("hidden");
        o->SetActive(false);
        AddProbe(*o, j, "a");
    });
    w.Step(2);
    EXPECT_TRUE(j.Lines().empty());
    // Never woken: destroying it would not call OnDestroy either. Activation wakes it.
    o->SetActive(true);
    EXPECT_EQ(j.Lines(), (Lines{"a.Awake", "a.OnEnable"}));
    w.Step();
    EXPECT_EQ(j.Only({"Start", "Update"}), (Lines{"a.Start", "a.Update"}));
}

TEST(EngineLifecycle, ParentActivationReachesEveryActiveDescendant) {
    Journal j;
    testing::TestWorld w;
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("child", root);
    SceneObject* grandchild = SceneObject::Create("grandchild", child);
    SceneObject* hidden = SceneObject::Create("hidden", root);
    // Switched off before it gets its probe, so that probe is not woken and none of the lists
    // below holds a line from it.
    hidden->SetActive(false);
    AddProbe(*root, j, "root");
    AddProbe(*child, j, "child");
    AddProbe(*grandchild, j, "grand");
    AddProbe(*hidden, j, "hidden");
    w.Step();
    j.Clear();

    // Notices go from parent to child before SetActive returns. The descendants keep their own
    // flag: ActiveSelf stays true while ActiveInHierarchy, which also depends on the parents,
    // turns false.
    root->SetActive(false);
    EXPECT_EQ(j.Lines(), (Lines{"root.OnDisable", "child.OnDisable", "grand.OnDisable"}));
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    EXPECT_TRUE(grandchild->ActiveSelf());
    j.Clear();
    w.Step();
    EXPECT_TRUE(j.Lines().empty()) << "inactive objects get no updates";

    root->SetActive(true);  // the child that is inactive itself stays silent
    EXPECT_EQ(j.Lines(), (Lines{"root.OnEnable", "child.OnEnable", "grand.OnEnable"}));
    j.Clear();

    child->SetActive(false);
    EXPECT_EQ(j.Lines(), (Lines{"child.OnDisable", "grand.OnDisable"}));
    j.Clear();
    root->SetActive(false);  // already inactive below: no second OnDisable
    root->SetActive(true);
    EXPECT_EQ(j.Lines(), (Lines{"root.OnDisable", "root.OnEnable"}));
}

TEST(EngineLifecycle, ReparentingUnderAnInactiveParentDisables) {
    Journal j;
    testing::TestWorld w;
    SceneObject* shelf = SceneObject::Create("shelf");
    shelf->SetActive(false);
    SceneObject* item = SceneObject::Create("item");
    AddProbe(*item, j, "item");
    w.Step();
    j.Clear();
    // item's own active flag is not touched; moving it under an inactive parent is enough to
    // disable it, at once and without a frame.
    item->GetTransform().SetParent(&shelf->GetTransform());
    EXPECT_EQ(j.Lines(), (Lines{"item.OnDisable"}));
    item->GetTransform().SetParent(nullptr);
    EXPECT_EQ(j.Lines(), (Lines{"item.OnDisable", "item.OnEnable"}));
}

TEST(EngineLifecycle, DisabledComponentIsNotUpdatedAndStartsWhenFirstEnabled) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = nullptr;
    LifecycleProbe* p = nullptr;
    w.GetEngine().Build([&] {
        o = SceneObject::Create("o");
        p = &AddProbe(*o, j, "a");
        // Awake depends on the object being active, OnEnable and Start on the component being
        // enabled as well, so the two frames below log Awake alone.
        p->SetEnabled(false);
    });
    w.Step(2);
    EXPECT_EQ(j.Lines(), (Lines{"a.Awake"}));  // woken with its object, but never enabled
    p->SetEnabled(true);
    w.Step();
    EXPECT_EQ(j.Only({"OnEnable", "Start", "Update"}), (Lines{"a.OnEnable", "a.Start", "a.Update"}));
    p->SetEnabled(false);
    w.Step();
    EXPECT_EQ(j.Count("a.Update"), 1);
    EXPECT_EQ(j.Count("a.OnDisable"), 1);
}

TEST(EngineLifecycle, DeactivationInsideOnEnableStopsTheRest) {
    Journal j;
    testing::TestWorld w;
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    auto& first = AddProbe(*o, j, "first");
    AddProbe(*o, j, "second");
    first.hook = [](LifecycleProbe& self, const std::string& step) {
        // This call runs inside the outer SetActive(true). first gets both Awake and OnEnable
        // before second's turn, so when control returns the object is already inactive and second
        // is not even woken.
        if (step == "OnEnable") self.GetObject().SetActive(false);
    };
    o->SetActive(true);
    EXPECT_EQ(j.Lines(), (Lines{"first.Awake", "first.OnEnable", "first.OnDisable"}));
    w.Step();
    EXPECT_EQ(j.Count("first.Start"), 0);
}

}  // namespace
}  // namespace pelorin
