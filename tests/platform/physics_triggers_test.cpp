/*
 * Places spheres and boxes in a test world, steps it, and checks which trigger contacts were
 * reported. Each body carries a log component that stores the tag of the other collider, so a test
 * moves an object, steps the world and compares the logs on both sides. Moves take effect only
 * through the steps that follow them, so a contact has to be stepped apart before it can start
 * again. The last test needs no steps: it asks a box for its bounds before and after a change and
 * compares them with those of a new collider.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/sphere_collider.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// Sits beside a collider and records each contact start reported to its object.
class ContactLog : public Component {
public:
    // Tags of the colliders entered, in the order they were reported; a repeated contact adds its
    // tag again.
    std::vector<std::string> tags;
    bool allInFixedStep = true;
    void OnTriggerEnter(Collider& other) override {
        tags.push_back(other.GetObject().Tag());
        // Once false it stays false, so a single callback outside a fixed step is enough to fail
        // the check.
        allInFixedStep = allInFixedStep && GetObject().GetEngine().InFixedStep();
    }
};

// An object made for a test with the log that listens on it; both are plain pointers that own
// nothing.
struct Body {
    SceneObject* object;
    ContactLog* log;
};

// The tag doubles as the object's name and is what the other side's log will show.
Body MakeSphere(const std::string& tag, Vector3 at, float radius, bool trigger, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(tag, parent);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto& c = o->AddComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return {o, &o->AddComponent<ContactLog>()};
}

// The box counterpart of MakeSphere. The position is set after parenting and in world space, while
// the box still turns with its parent.
Body MakeBox(const std::string& tag, Vector3 at, Vector3 size, bool trigger, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(tag, parent);
    o->SetTag(tag);
    o->GetTransform().SetPosition(at);
    auto& c = o->AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return {o, &o->AddComponent<ContactLog>()};
}

TEST(PhysicsTriggers, EnterOncePerContactStartAndAgainAfterLeaving) {
    testing::TestWorld world;
    // The sphere reaches z = -4.5 and the box begins at z = -0.5, so they start well apart.
    Body player = MakeSphere("player", {0, 0, -5}, 0.5f, true);
    Body coin = MakeBox("coin", {0, 0, 0}, {1, 1, 1}, false);

    world.Step(6);
    EXPECT_TRUE(player.log->tags.empty());

    // The sphere now reaches z = -0.3, which is 0.2 inside the face at -0.5.
    player.object->GetTransform().SetPosition({0, 0, -0.8f});  // touching the box's face
    world.Step(10);                                           // several fixed steps in contact
    EXPECT_EQ(player.log->tags, (std::vector<std::string>{"coin"}));
    EXPECT_EQ(coin.log->tags, (std::vector<std::string>{"player"}));  // both sides hear of it
    EXPECT_TRUE(player.log->allInFixedStep);

    player.object->GetTransform().SetPosition({0, 0, 3});
    // These steps let the engine see the two apart; without them the move back inside would look
    // like one unbroken contact.
    world.Step(3);
    player.object->GetTransform().SetPosition({0.4f, 0, 0});
    world.Step(3);
    EXPECT_EQ(player.log->tags.size(), 2u);

    // Switching a collider off ends the contact; back on while still inside starts a new one.
    coin.object->GetComponent<BoxCollider>()->SetEnabled(false);
    // The steps between off and on matter in the same way: the contact has to end before it can
    // start anew.
    world.Step(3);
    coin.object->GetComponent<BoxCollider>()->SetEnabled(true);
    world.Step(3);
    EXPECT_EQ(player.log->tags.size(), 3u);
    // The pair counts once, although both sides were told of it.
    EXPECT_EQ(world.GetEngine().System<PhysicsSystem>().ContactCount(), 1);
}

// The two overlap deeply, but a report needs at least one trigger in the pair.
TEST(PhysicsTriggers, TwoSolidCollidersReportNothing) {
    testing::TestWorld world;
    Body a = MakeSphere("zhangai", {0, 0, 0}, 1, false);
    Body b = MakeBox("hole", {0.5f, 0, 0}, {1, 1, 1}, false);
    world.Step(5);
    EXPECT_TRUE(a.log->tags.empty());
    EXPECT_TRUE(b.log->tags.empty());
}

TEST(PhysicsTriggers, BoxesTurnWithTheirParents) {
    testing::TestWorld world;
    // A segment rolled a quarter turn about z: its wide, flat obstacle now stands upright.
    SceneObject* segment = SceneObject::Create("segment");
    segment->GetTransform().SetPosition({0, 0, 10});
    segment->GetTransform().SetEulerAngles({0, 0, 90});
    MakeBox("zhangai", {0, 0, 10}, {4, 0.2f, 0.2f}, false, segment);

    // The box is 4 wide in x before the turn and 4 tall in y after it. At x = 1.5 the sphere is
    // 1.2 away from the turned box, whose half width is 0.1.
    Body player = MakeSphere("player", {1.5f, 0, 10}, 0.2f, true);  // inside the unturned box
    world.Step(3);
    EXPECT_TRUE(player.log->tags.empty());

    // At y = 1.5 the sphere lies within the turned box, which reaches from y = -2 to 2.
    player.object->GetTransform().SetPosition({0, 1.5f, 10});
    world.Step(3);
    EXPECT_EQ(player.log->tags, (std::vector<std::string>{"zhangai"}));

    // Two boxes: one turned by 45 degrees clears a corner its bounding box would touch.
    Body a = MakeBox("a", {0, 0, 30}, {1, 1, 1}, true);
    Body b = MakeBox("b", {1.3f, 1.3f, 30}, {1, 1, 1}, false);
    b.object->GetTransform().SetEulerAngles({0, 0, 45});
    world.Step(3);
    EXPECT_TRUE(a.log->tags.empty());
    // Turned by 45 degrees, b reaches 0.707 from its centre, so its left corner is at x = 0.393,
    // inside a, which ends at 0.5. Unturned it would begin at 0.6 and miss.
    b.object->GetTransform().SetPosition({1.1f, 0.2f, 30});
    world.Step(3);
    EXPECT_EQ(a.log->tags, (std::vector<std::string>{"b"}));
}

TEST(PhysicsShapes, ABoxAskedAgainFollowsEveryChangeSinceItWasLastWorkedOut) {
    testing::TestWorld world;
    // One way to alter the world shape of a box, through the box itself, its transform or its
    // parent.
    struct Change {
        const char* name;
        std::function<void(SceneObject& parent, BoxCollider& box)> apply;
    };
    const std::vector<Change> changes{
        {"moved", [](SceneObject&, BoxCollider& b) { b.GetTransform().SetLocalPosition({1, 2, 3}); }},
        {"turned", [](SceneObject&, BoxCollider& b) { b.GetTransform().SetLocalEulerAngles({0, 0, 30}); }},
        {"parent scaled", [](SceneObject& p, BoxCollider&) { p.GetTransform().SetLocalScale({2, 1, 1}); }},
        {"parent turned", [](SceneObject& p, BoxCollider&) { p.GetTransform().SetLocalEulerAngles({0, 0, 45}); }},
        {"centre moved", [](SceneObject&, BoxCollider& b) { b.center = {0, 1, 0}; }},
        {"resized", [](SceneObject&, BoxCollider& b) { b.size = {3, 1, 1}; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("segment");
        SceneObject* o = SceneObject::Create("obstacle", parent);
        auto& box = o->AddComponent<BoxCollider>();
        // Asking before the change is the point of the test: a result remembered from this call
        // would now be out of date.
        Bounds before = box.WorldBounds();
        c.apply(*parent, box);
        // What a collider that never saw the old state makes of the same place.
        auto& fresh = o->AddComponent<BoxCollider>();
        // The new collider shares the object and so its transform; only centre and size have to be
        // copied.
        fresh.center = box.center;
        fresh.size = box.size;
        Bounds after = box.WorldBounds(), expected = fresh.WorldBounds();
        EXPECT_EQ(after.min, expected.min);
        EXPECT_EQ(after.max, expected.max);
        // Proves that the change altered the bounds at all, as otherwise a stale answer would pass
        // too.
        EXPECT_FALSE(after.min == before.min && after.max == before.max);
    }
}

}  // namespace
}  // namespace pelorin
