/*
 * Tests the two event buses, for actions and for missions, both directly and through the static
 * entry points that find the bus in the running world. A callback is filed under the string key of
 * its event id, and a post hands its payload to the callbacks of that key in registration order.
 * Much of the coverage is about lifetime: callbacks removed during a post, owners destroyed
 * without unsubscribing, and entries that become empty. The tests look into _PoolEvent to tell a
 * dropped subscription from one that is merely skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/action_event_dispatcher.h"
#include "core/entry/action_manager_extension.h"
#include "core/mission_event_dispatcher.h"
#include "core/entry/mission_manager_extension.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using ID = ActionEnums::ActionID;

// Each test gets its own world with one action bus in it. The entry points find that same bus, so
// tests can mix direct calls with calls through ActionManagerExtension.
class EventBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus = &world.GetEngine().CreateObject("Bus")->AddComponent<ActionEventDispatcher>();
    }
    // Every call makes a callback with its own identity, even for the same name. A test that wants
    // to remove a recorder later must keep the returned object and pass it, or a copy, to
    // RemoveEvent.
    EventCallback Recorder(std::string name) {
        return [this, name](const std::any&) { calls.push_back(name); };
    }
    testing::TestWorld world;
    ActionEventDispatcher* bus = nullptr;
    std::vector<std::string> calls;
};

TEST_F(EventBusTest, RunsSubscribersInRegistrationOrder) {
    bus->RegisterEvent(ID::RefreshUICoins, Recorder("a"))
        .RegisterEvent(ID::RefreshUICoins, Recorder("b"));
    bus->RegisterEvent(ID::RefreshUICoca, Recorder("other"));
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventBusTest, EmptiedEntryIsDroppedByTheNextPost) {
    EventCallback only = Recorder("only");
    bus->RegisterEvent(ID::RefreshUICoins, only).RemoveEvent(ID::RefreshUICoins, only);
    // Removing the last callback leaves an empty entry behind; it is the next post to that key
    // that erases it.
    ASSERT_TRUE(bus->_PoolEvent.contains("refresh_ui_coins"));
    EXPECT_TRUE(bus->_PoolEvent.at("refresh_ui_coins").IsEmpty());
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bus->_PoolEvent.contains("refresh_ui_coins"));
}

// The entry is empty but still filed when "second" arrives, so the registration has to reuse it
// without being lost in the later clean-up.
TEST_F(EventBusTest, RegisteringAgainAfterRemovalBeforeAnyPostIsHeard) {
    EventCallback first = Recorder("first");
    bus->RegisterEvent(ID::RefreshUICoins, first).RemoveEvent(ID::RefreshUICoins, first);
    bus->RegisterEvent(ID::RefreshUICoins, Recorder("second"));
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(EventBusTest, PostRunsTheListAsItStoodWhenItBegan) {
    // Declared before it is assigned because the lambda captures it by reference and must name
    // itself to be removed.
    EventCallback self;
    EventCallback late = Recorder("late");
    self = [&](const std::any&) {
        calls.push_back("self");
        // Changes the list while the post is walking it. The first post still runs "self" and
        // "after" from the list as it was, without "late"; the second runs "after" and then
        // "late", since new callbacks go to the end.
        bus->RemoveEvent(ID::SpeedUp, self).RegisterEvent(ID::SpeedUp, late);
    };
    bus->RegisterEvent(ID::SpeedUp, self).RegisterEvent(ID::SpeedUp, Recorder("after"));
    bus->PostEvent(ID::SpeedUp, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after"}));
    calls.clear();
    bus->PostEvent(ID::SpeedUp, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));
}

TEST_F(EventBusTest, RemovalTakesTheLastEqualCallbackOnly) {
    EventCallback a = Recorder("a");
    EventCallback lookalike = Recorder("a");  // same behaviour, other identity
    bus->RegisterEvent(ID::RefreshUICoins, a).RegisterEvent(ID::RefreshUICoins, Recorder("b"));
    bus->RegisterEvent(ID::RefreshUICoins, a);
    // No registered callback has this identity, so nothing is removed and the list stays a, b, a.
    bus->RemoveEvent(ID::RefreshUICoins, lookalike);
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // Takes the later of the two equal entries: a, b, a becomes a, b. Removing the first one
    // instead would have left b, a. The second removal below then leaves only b.
    bus->RemoveEvent(ID::RefreshUICoins, a);
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    calls.clear();
    bus->RemoveEvent(ID::RefreshUICoins, a);
    bus->PostEvent(ID::RefreshUICoins);
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

// Stands in for a scene component with a handler method. The payload must hold exactly a bool,
// since any_cast throws std::bad_any_cast for another type.
struct Subscriber : Component {
    std::vector<bool> seen;
    void OnInteract(const std::any& p) { seen.push_back(std::any_cast<bool>(p)); }
};

TEST_F(EventBusTest, BoundMethodsCompareByObjectAndMethod) {
    auto& s1 = world.GetEngine().CreateObject("S1")->AddComponent<Subscriber>();
    auto& s2 = world.GetEngine().CreateObject("S2")->AddComponent<Subscriber>();
    bus->RegisterEvent(ID::SetStateInteractGame, EventCallback::Bind<&Subscriber::OnInteract>(&s1));
    bus->RegisterEvent(ID::SetStateInteractGame, EventCallback::Bind<&Subscriber::OnInteract>(&s2));
    // This is a freshly bound callback, not the one registered above, yet it matches because
    // object and method are the same. s2 shares the method but not the object, so it stays
    // subscribed.
    bus->RemoveEvent(ID::SetStateInteractGame, EventCallback::Bind<&Subscriber::OnInteract>(&s1));
    bus->PostEvent(ID::SetStateInteractGame, false);
    EXPECT_TRUE(s1.seen.empty());
    EXPECT_EQ(s2.seen, std::vector<bool>{false});
}

TEST_F(EventBusTest, DestroyedSubscriberThatForgotToLeaveIsSkipped) {
    SceneObject* o = world.GetEngine().CreateObject("Gone");
    auto& s = o->AddComponent<Subscriber>();
    bus->RegisterEvent(ID::SetStateInteractUI, EventCallback::Bind<&Subscriber::OnInteract>(&s));
    bus->RegisterEvent(ID::SetStateInteractUI, Recorder("alive"));
    Destroy(o);
    // Lets the engine carry out the destruction before the post.
    world.Step();
    bus->PostEvent(ID::SetStateInteractUI, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"alive"}));
}

// A subscription made through the entry point belongs to the component that made it: a lambda
// that reaches into a destroyed owner would read freed memory, so it must never run.
TEST_F(EventBusTest, OwnerDestroyedWithoutLeavingIsNeverCalledAndOrderHolds) {
    SceneObject* o = world.GetEngine().CreateObject("Owner");
    Subscriber* s = &o->AddComponent<Subscriber>();
    // A null owner ties the subscription to no component, so "first" and "last" outlive the object
    // destroyed below.
    ActionManagerExtension::RegisterActionEvent(nullptr, ID::SpeedUp, Recorder("first"));
    ActionManagerExtension::RegisterActionEvent(
        s, ID::SpeedUp, [s, this](const std::any& p) {
            calls.push_back("owned");
            s->OnInteract(p);
        });
    ActionManagerExtension::RegisterActionEvent(nullptr, ID::SpeedUp, Recorder("last"));
    ActionManagerExtension::PostActionEvent(nullptr, ID::SpeedUp, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "owned", "last"}));

    Destroy(o);
    world.Step(2);
    calls.clear();
    ActionManagerExtension::PostActionEvent(nullptr, ID::SpeedUp, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(bus->_PoolEvent.at("speed_up").Count(), 2u);  // dropped, not just skipped
}

TEST_F(EventBusTest, EntryWhoseOwnersAreAllGoneIsDroppedAtItsNextPost) {
    SceneObject* o = world.GetEngine().CreateObject("Owner");
    auto& s = o->AddComponent<Subscriber>();
    ActionManagerExtension::RegisterActionEvent(&s, ID::RefreshUICoca, Recorder("owned"));
    // Subscribes the same component a second way, through a bound method with no separate owner
    // argument. Both kinds have to end with the object for the entry to become empty.
    bus->RegisterEvent(ID::RefreshUICoca, EventCallback::Bind<&Subscriber::OnInteract>(&s));
    Destroy(o);
    world.Step();
    // A single post both finds the dead subscriptions and erases the entry they leave empty,
    // unlike a mere skip that would keep the key.
    bus->PostEvent(ID::RefreshUICoca, true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(bus->_PoolEvent.contains("refresh_ui_coca"));
}

// The owner only ends a subscription; removing it by hand still works and still leaves the
// current post running to its end.
TEST_F(EventBusTest, OwnedSubscriberRemovedDuringAPostFinishesThatPostOnly) {
    auto& s = world.GetEngine().CreateObject("Owner")->AddComponent<Subscriber>();
    EventCallback self;
    self = [&](const std::any&) {
        calls.push_back("self");
        ActionManagerExtension::RemoveActionEvent(&s, ID::SpeedUp, self);
    };
    ActionManagerExtension::RegisterActionEvent(&s, ID::SpeedUp, self);
    ActionManagerExtension::RegisterActionEvent(&s, ID::SpeedUp, Recorder("after"));
    // The first post runs "self" and "after", although "self" removes itself on the way; the
    // second finds only "after".
    bus->PostEvent(ID::SpeedUp, true).PostEvent(ID::SpeedUp, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "after", "after"}));
}

TEST(ActionManagerExtension, WithoutABusEverythingIsLost) {
    testing::TestWorld world;
    std::vector<std::string> calls;
    EventCallback cb = [&](const std::any&) { calls.push_back("cb"); };
    // The null result is the caller's only sign that nothing was registered; the callback is not
    // kept for a bus that appears later.
    EXPECT_EQ(ActionManagerExtension::RegisterActionEvent(nullptr, ID::RefreshUIDiamonds, cb),
              nullptr);
    EXPECT_EQ(ActionManagerExtension::PostActionEvent(nullptr, ID::RefreshUIDiamonds), nullptr);

    auto& bus = world.GetEngine().CreateObject("Bus")->AddComponent<ActionEventDispatcher>();
    EXPECT_EQ(ActionManagerExtension::PostActionEvent(nullptr, ID::RefreshUIDiamonds), &bus);
    EXPECT_TRUE(calls.empty());  // the earlier registration was never made

    EXPECT_EQ(ActionManagerExtension::RegisterActionEvent(
                  nullptr, ID::RefreshUIEquipments,
                  [&](const std::any& p) { calls.push_back(std::any_cast<std::string>(p)); }),
              &bus);
    ActionManagerExtension::PostActionEvent(nullptr, ID::RefreshUIEquipments, std::string("speed"));
    EXPECT_EQ(calls, std::vector<std::string>{"speed"});
}

TEST(MissionEventDispatcher, FilesEventsUnderMissionKeys) {
    testing::TestWorld world;
    // Before any bus exists nothing is registered and a post reaches nobody.
    EXPECT_EQ(MissionManagerExtension::RegisterActionEvent(nullptr, MissionEnums::MissionId::Merge,
                                                           [](const std::any&) { ADD_FAILURE(); }),
              nullptr);
    EXPECT_EQ(MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::Merge), nullptr);
    world.GetEngine().CreateObject("Missions")->AddComponent<MissionEventDispatcher>();
    int merges = 0;
    EventCallback listener = [&](const std::any&) { ++merges; };
    auto* bus = MissionManagerExtension::RegisterActionEvent(
        nullptr, MissionEnums::MissionId::Merge, listener);
    ASSERT_NE(bus, nullptr);
    EXPECT_TRUE(bus->_PoolEvent.contains("merge"));
    MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::Merge, 1);
    // Goes to a different key, so the Merge counter stays at 1.
    MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::GetBonus, 1);
    EXPECT_EQ(merges, 1);

    MissionManagerExtension::RemoveActionEvent(nullptr, MissionEnums::MissionId::Merge, listener);
    MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::Merge, 1);
    EXPECT_EQ(merges, 1);
    // The post after the removal found the entry empty and erased it, as the action bus does.
    EXPECT_FALSE(bus->_PoolEvent.contains("merge"));

    // A listener ends with the component that registered it.
    SceneObject* owner = world.GetEngine().CreateObject("Panel");
    // Reuses the listener removed above, this time owned by a component. The post before the
    // destruction takes the count from 1 to 2, and the one after it must leave it at 2.
    MissionManagerExtension::RegisterActionEvent(&owner->AddComponent<Subscriber>(),
                                                 MissionEnums::MissionId::Merge, listener);
    MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::Merge, 1);
    Destroy(owner);
    world.Step();
    MissionManagerExtension::PostActionEvent(nullptr, MissionEnums::MissionId::Merge, 1);
    EXPECT_EQ(merges, 2);
}

}  // namespace
}  // namespace pelorin
