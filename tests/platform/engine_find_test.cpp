// Finding objects by type, tag and name; instance ids; templates.
#include <gtest/gtest.h>

#include <set>

#include "testkit/test_world.h"

namespace pelorin {
namespace {

struct Marker : Component {
    int value = 0;
};
struct SpecialMarker : Marker {};

// Adds the component and sets its value inside one Build call. The pointer is dereferenced right
// after, so Build must have run the callback by the time it returns.
Marker& AddMarker(SceneObject& o, int value) {
    Marker* m = nullptr;
    o.GetEngine().Build([&] {
        m = &o.AddComponent<Marker>();
        m->value = value;
    });
    return *m;
}

TEST(EngineFind, ByTypeTakesTheFirstActiveInCreationOrder) {
    testing::TestWorld w;
    SceneObject* hiddenParent = SceneObject::Create("hiddenParent");
    // This object stays active itself and is hidden only through its parent, which is enough for
    // searches to skip it.
    AddMarker(*SceneObject::Create("underHidden", hiddenParent), 1);
    hiddenParent->SetActive(false);
    SceneObject* inactive = SceneObject::Create("inactive");
    AddMarker(*inactive, 2);
    inactive->SetActive(false);
    AddMarker(*SceneObject::Create("third"), 3);
    SceneObject* fourth = SceneObject::Create("fourth");
    AddMarker(*fourth, 4);
    AddMarker(*fourth, 5);

    // Stops the test here on a null result, before the next line dereferences it.
    ASSERT_NE(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>()->value, 3);
    std::vector<int> all;
    for (Marker* m : w.GetEngine().FindObjectsOfType<Marker>()) all.push_back(m->value);
    // Values 4 and 5 sit on the same object and come out in the order they were added; 1 and 2 are
    // left out because their objects are not active in the tree.
    EXPECT_EQ(all, (std::vector<int>{3, 4, 5}));

    // Activation changes the answer; re-parenting does not change creation order.
    inactive->SetActive(true);
    // "inactive" was created before "third", so once active it takes the lead from 3.
    EXPECT_EQ(FindObjectOfType<Marker>()->value, 2);
    hiddenParent->SetActive(true);
    EXPECT_EQ(FindObjectOfType<Marker>()->value, 1);
}

TEST(EngineFind, DerivedTypesAreFoundAsTheirBase) {
    testing::TestWorld w;
    SceneObject* o = SceneObject::Create("o");
    o->AddComponent<SpecialMarker>().value = 9;
    EXPECT_EQ(FindObjectOfType<Marker>()->value, 9);
    EXPECT_NE(FindObjectOfType<SpecialMarker>(), nullptr);
    // A plain Marker must not count as a SpecialMarker, so the search for the derived type still
    // finds just one.
    SceneObject::Create("plain")->AddComponent<Marker>();
    EXPECT_EQ(w.GetEngine().FindObjectsOfType<SpecialMarker>().size(), 1u);
}

TEST(EngineFind, ByTagAndNameSeeOnlyActiveObjects) {
    testing::TestWorld w;
    Engine& e = w.GetEngine();
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    for (SceneObject* o : {a, b, c}) o->SetTag("Enemy");
    EXPECT_EQ(SceneObject::Create("d")->Tag(), "Untagged");
    b->SetActive(false);
    // All three carry the tag, and the first one created wins. With b inactive, the full list is a
    // and c.
    EXPECT_EQ(e.FindWithTag("Enemy"), a);
    EXPECT_EQ(e.FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{a, c}));
    EXPECT_TRUE(c->CompareTag("Enemy"));
    EXPECT_EQ(e.FindWithTag("Nobody"), nullptr);
    EXPECT_EQ(e.FindByName("b"), nullptr);
    EXPECT_EQ(e.FindByName("c"), c);
}

TEST(EngineFind, InstanceIdsAreUniqueAcrossObjectsComponentsAndEngines) {
    // Declared outside the loop so that it collects ids from both worlds; an engine that restarted
    // its numbering would repeat ids from the first run.
    std::set<InstanceId> ids;
    int made = 0;
    for (int run = 0; run < 2; ++run) {
        testing::TestWorld w;
        for (int i = 0; i < 5; ++i) {
            SceneObject* o = SceneObject::Create("o");
            ids.insert(o->GetInstanceId());
            ids.insert(o->AddComponent<Marker>().GetInstanceId());
            made += 2;
        }
    }
    // A set drops duplicates, so its size equals the count only if no id repeats: 2 worlds * 5
    // objects * 2 ids = 20.
    EXPECT_EQ(static_cast<int>(ids.size()), made);
}

TEST(EngineFind, PathFindWalksChildrenByName) {
    testing::TestWorld w;
    SceneObject* panel = SceneObject::Create("Panel");
    // The inner call runs first, putting Header under Panel, and Title then goes under Header.
    SceneObject* title = SceneObject::Create("Title", SceneObject::Create("Header", panel));
    EXPECT_EQ(panel->Find("Header/Title"), title);
    EXPECT_EQ(panel->Find("Header/Missing"), nullptr);
    EXPECT_EQ(panel->Find("Title"), nullptr) << "only direct children at each step";
}

TEST(EngineTemplate, InstantiateBuildsAFreshTreeUnderTheParent) {
    testing::TestWorld w;
    int builds = 0;
    // The callback receives the new root and fills it in. It runs once for each Instantiate, so
    // copies share no components or children.
    Template row{"Row", [&](SceneObject& root) {
                     ++builds;
                     AddMarker(root, 10);
                     SceneObject::Create("Icon", &root)->GetTransform().SetLocalPosition({1, 0, 0});
                 }};
    SceneObject* list = SceneObject::Create("List");
    // Moved off the origin so that local and world positions differ and the checks below can tell
    // them apart.
    list->GetTransform().SetPosition({5, 5, 0});
    SceneObject* first = Instantiate(row, list);
    SceneObject* second = w.GetEngine().Instantiate(row, Vector3{0, -2, 0}, list);
    EXPECT_EQ(builds, 2);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "Row");
    EXPECT_EQ(first->Parent(), list);
    EXPECT_EQ(list->GetTransform().ChildCount(), 2);
    EXPECT_EQ(first->GetComponent<Marker>()->value, 10);
    EXPECT_NE(first->GetComponent<Marker>(), second->GetComponent<Marker>());
    // The position overload is a world position; children keep their local offsets.
    EXPECT_EQ(second->GetTransform().Position(), (Vector3{0, -2, 0}));
    // The root is at (0, -2, 0) in the world and the icon's local offset is (1, 0, 0), giving (1,
    // -2, 0).
    EXPECT_EQ(second->Find("Icon")->GetTransform().Position(), (Vector3{1, -2, 0}));
    // The first copy was given no position and sits at its parent's (5, 5, 0), so its icon lands
    // at (6, 5, 0).
    EXPECT_EQ(first->Find("Icon")->GetTransform().Position(), (Vector3{6, 5, 0}));
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

struct Tagged : Component {
    int value = 0;
};

TEST(EngineFind, SearchesByTypeFollowComponentsAddedAndRemovedAfterTheFirstSearch) {
    testing::TestWorld w;
    SceneObject* older = SceneObject::Create("older");
    SceneObject* newer = SceneObject::Create("newer");
    newer->AddComponent<Tagged>().value = 2;
    // Runs a new search on each call, so successive checks compare the engine's answers before and
    // after a change.
    auto values = [&] {
        std::vector<int> out;
        for (Tagged* t : w.GetEngine().FindObjectsOfType<Tagged>()) out.push_back(t->value);
        return out;
    };
    // This search has to come before the additions and removals below, as the test is about
    // results staying right once a type has been searched for.
    EXPECT_EQ(values(), (std::vector<int>{2}));

    // Added later to an object made earlier: found first, as a walk over the objects would.
    Tagged& first = older->AddComponent<Tagged>();
    first.value = 1;
    newer->AddComponent<Tagged>().value = 3;
    // Order follows the objects first and the components within each second: 1 on the older
    // object, then 2 and 3 on the newer one.
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FindObjectOfType<Tagged>(), &first);

    // A component destroyed alone is gone once swept; a dying object is skipped at once.
    Destroy(&first);
    // The sweep at the end of this frame removes the component, while its object stays.
    w.Step();
    EXPECT_EQ(values(), (std::vector<int>{2, 3}));
    Destroy(newer);
    // No frame has run since Destroy, yet both remaining components, 2 and 3, are skipped because
    // their object is dying.
    EXPECT_EQ(FindObjectOfType<Tagged>(), nullptr);
    w.Step();
    EXPECT_EQ(values(), std::vector<int>{});
    // After the result has been empty, a new component must still be picked up by the next search.
    SceneObject::Create("again")->AddComponent<Tagged>().value = 4;
    EXPECT_EQ(values(), (std::vector<int>{4}));
}

}  // namespace
}  // namespace pelorin
