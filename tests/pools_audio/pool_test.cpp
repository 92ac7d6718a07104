/*
 * Checks the life of pooled objects: a register clones them from a template, the manager keeps the
 * idle ones by key, and callers take and give back through PoolExtension. Objects with a duration
 * also return by themselves some time after being shown. The fixture builds the manager on demand,
 * and it has to exist before a register is built if the register's clones are to be pooled. Timed
 * checks step the world to just before and just after the moment a return is due.
 */
#include <gtest/gtest.h>

#include "pools_audio/pool_component.h"
#include "pools_audio/pool_extension.h"
#include "pools_audio/pool_manager.h"
#include "pools_audio/pool_register.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using Id = PoolEnums::PoolId;

// The lambda captures by value, so the template can be used long after this call has returned. A
// duration of 0 means that the object does not go back by itself.
Template Plane(Id pool = Id::BaseItemGrid, float duration = 0.0f) {
    return Template{"Plane", [pool, duration](SceneObject& root) {
                        auto& c = root.AddComponent<PoolComponent>();
                        c.poolID = pool;
                        c.duration = duration;
                    }};
}

class PoolTest : public ::testing::Test {
protected:
    // Creates the manager on the first call and returns the same one afterwards. Idle and HasPool
    // go through here too, so a test that needs a world without a manager must not call them.
    PoolManager& Manager() {
        if (!manager_) {
            SceneObject* o = SceneObject::Create("PoolManager");
            manager_ = &o->AddComponent<PoolManager>();
        }
        return *manager_;
    }
    PoolRegister& Register(std::vector<PoolRegister::PoolData> data) {
        PoolRegister* reg = nullptr;
        // The data is filled in before Build returns, because the preload tests look for the
        // clones straight afterwards, without stepping the world.
        world_.GetEngine().Build([&] {
            SceneObject* o = SceneObject::Create("PoolRegister");
            reg = &o->AddComponent<PoolRegister>();
            reg->poolData = std::move(data);
        });
        return *reg;
    }
    // Looks the key up with find, since operator[] would add an empty pool that HasPool would then
    // report.
    std::size_t Idle(Id id) {
        auto it = Manager().poolSaver.find(PoolEnums::GetPoolKey(id));
        return it == Manager().poolSaver.end() ? 0 : it->second.size();
    }
    // Tells a pool that does not exist from one that is merely empty; Idle gives 0 for both.
    bool HasPool(Id id) { return Manager().poolSaver.count(PoolEnums::GetPoolKey(id)) > 0; }

    testing::TestWorld world_;
    PoolManager* manager_ = nullptr;
};

// The keys cannot be derived from the enumerator names: FxItem_Diamond, for one, has a plural key.
// A value outside the enum gets the same result as Trash.
TEST(PoolKeys, KeysAreTheStoredTextsAndTrashHasNone) {
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::None), "none");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::FxItem_Diamond), "fx_item_diamonds");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::FxExplose_Firework), "fx_explose_firework");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::Reward_Layout), "reward_layout");
    EXPECT_EQ(PoolEnums::GetPoolKey(Id::Trash), "");
    EXPECT_EQ(PoolEnums::GetPoolKey(static_cast<Id>(-1)), "");
}

TEST_F(PoolTest, PreloadFillsThePoolAndTakesAreOldestFirst) {
    Manager();
    PoolRegister& reg = Register({{Id::BaseItemGrid, Plane(), 2, false}});
    auto& children = reg.GetObject().GetTransform().Children();
    ASSERT_EQ(children.size(), 2u);
    // Child order is the order of cloning, which the takes below must follow.
    SceneObject* first = children[0];
    SceneObject* second = children[1];
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(Idle(Id::BaseItemGrid), 2u);
    // Two clones of one entry still give 1, so this does not count objects.
    EXPECT_EQ(Manager().m_Length, 1);

    // The second argument decides whether the object comes out active; with false the caller has
    // to show it.
    SceneObject* a = PoolExtension::GetPool(Id::BaseItemGrid, true);
    SceneObject* b = PoolExtension::GetPool(Id::BaseItemGrid, false);
    EXPECT_EQ(a, first);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(b, second);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(PoolExtension::GetPool(Id::BaseItemGrid, true), nullptr);  // dry and may not grow

    // Given back b then a: b has been idle longest, so it comes out first.
    b->SetActive(true);
    PoolExtension::SetPool(Id::BaseItemGrid, b);
    PoolExtension::SetPool(Id::BaseItemGrid, a);
    PoolExtension::SetPool(Id::BaseItemGrid, a);  // twice: still held once
    EXPECT_FALSE(a->ActiveSelf());
    // b came out inactive and was switched on by hand, so this shows that giving back is what
    // hides it.
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(Idle(Id::BaseItemGrid), 2u);
    EXPECT_EQ(PoolExtension::GetPool(Id::BaseItemGrid, true), b);
    EXPECT_EQ(PoolExtension::GetPool(Id::BaseItemGrid, true), a);
}

TEST_F(PoolTest, ExpandingRegisterClonesUnderItsNodeWithoutPoolingTheClone) {
    Manager();
    PoolRegister& reg = Register({{Id::BaseItemBox, Plane(Id::BaseItemBox), 0, true}});
    // With a preload of 0 there is nothing to store, so no pool is created until an object is
    // given back.
    EXPECT_FALSE(HasPool(Id::BaseItemBox));
    SceneObject* fresh = PoolExtension::GetPool(Id::BaseItemBox, false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Parent(), &reg.GetObject());
    EXPECT_FALSE(fresh->ActiveSelf());
    // The clone goes straight to the caller. It would enter a pool only through SetPool.
    EXPECT_FALSE(HasPool(Id::BaseItemBox));
    // The first clone is still out, so the register has to make another one.
    EXPECT_NE(PoolExtension::GetPool(Id::BaseItemBox, true), fresh);
    // Another pool's id is not this register's business.
    EXPECT_EQ(PoolExtension::GetPool(Id::FxSunshine, true), nullptr);
}

// No register preloads anything, so each request has to be answered by cloning, and the clone's
// parent shows which register did it. The first register wins if its first entry for the id may
// expand; otherwise the second is asked, even when the first holds a later entry that could
// expand.
TEST(PoolRegisters, AreAskedInAnnouncementOrder) {
    struct Case {
        bool firstExpands;
        bool firstHasSecondEntry;  // a later entry of the same id is never looked at
        int expectedOwner;         // 0 first register, 1 second
    };
    for (Case c : {Case{true, false, 0}, Case{false, false, 1}, Case{false, true, 1}}) {
        testing::TestWorld world;
        SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
        std::vector<PoolRegister::PoolData> firstData{{Id::FxStarExp, Plane(Id::FxStarExp), 0, c.firstExpands}};
        if (c.firstHasSecondEntry) firstData.push_back({Id::FxStarExp, Plane(Id::FxStarExp), 0, true});
        PoolRegister* regs[2] = {};
        std::vector<PoolRegister::PoolData> data[2] = {firstData, {{Id::FxStarExp, Plane(Id::FxStarExp), 0, true}}};
        // One Build per register, so that the first has announced itself before the second exists.
        for (int i = 0; i < 2; ++i)
            world.GetEngine().Build([&] {
                regs[i] = &SceneObject::Create("Register")->AddComponent<PoolRegister>();
                regs[i]->poolData = data[i];
            });
        SceneObject* clone = PoolExtension::GetPool(Id::FxStarExp, true);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->Parent(), &regs[c.expectedOwner]->GetObject()) << c.firstExpands << c.firstHasSecondEntry;
    }
}

TEST_F(PoolTest, DestroyedRegisterDestroysIdleObjectsAndForgetsItsPools) {
    Manager();
    PoolRegister& reg = Register({{Id::BaseItemMoving, Plane(Id::BaseItemMoving), 3, false},
                                  {Id::FxRaiseGold, Plane(Id::FxRaiseGold), 1, false}});
    SceneObject* inUse = PoolExtension::GetPool(Id::BaseItemMoving, true);
    // Keep the in-use plane alive past its register's node, as a user that reparented it would.
    inUse->GetTransform().SetParent(nullptr, true);
    // One of the three clones is out, so two are idle here. A Ref turns false once its object is
    // destroyed, where a raw pointer would dangle.
    Ref<SceneObject> idle = Manager().poolSaver[PoolEnums::GetPoolKey(Id::BaseItemMoving)].front();

    Destroy(&reg.GetObject());
    // Destruction is checked only after a step, which gives it time to be carried out.
    world_.Step();
    EXPECT_FALSE(idle);
    EXPECT_FALSE(HasPool(Id::BaseItemMoving));
    EXPECT_FALSE(HasPool(Id::FxRaiseGold));
    EXPECT_EQ(Manager().m_Length, 0);
    EXPECT_TRUE(Manager().poolRegister.empty());

    // Giving back needs no register: the manager starts a new pool for the key, holding just this
    // object.
    PoolExtension::SetPool(Id::BaseItemMoving, inUse);
    EXPECT_EQ(Idle(Id::BaseItemMoving), 1u);
    EXPECT_EQ(PoolExtension::GetPool(Id::BaseItemMoving, true), inUse);
}

TEST_F(PoolTest, DisablingAPoolDeactivatesItsIdleObjectsAndKeepsThem) {
    Manager();
    Register({{Id::BaseItemGrid, Plane(), 2, false}});
    // Activates the idle objects behind the pool's back, so that disabling has something to undo.
    // Their duration is 0, so showing them starts no return.
    for (auto& o : Manager().poolSaver[PoolEnums::GetPoolKey(Id::BaseItemGrid)]) o->SetActive(true);
    PoolExtension::DisablePoolKeyExtension(Id::BaseItemGrid);
    EXPECT_EQ(Idle(Id::BaseItemGrid), 2u);
    for (auto& o : Manager().poolSaver[PoolEnums::GetPoolKey(Id::BaseItemGrid)]) EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(PoolTest, AutoReturnStartsOnActivationAndRestartsWhenShownAgain) {
    Manager();
    Register({{Id::FxSunshine, Plane(Id::FxSunshine, 1.0f), 1, false}});
    SceneObject* fx = PoolExtension::GetPool(Id::FxSunshine, false);
    ASSERT_NE(fx, nullptr);
    world_.StepSeconds(2.0);
    EXPECT_EQ(Idle(Id::FxSunshine), 0u);  // inactive objects do not go back by themselves

    fx->SetActive(true);
    world_.StepSeconds(0.9);
    EXPECT_TRUE(fx->ActiveSelf());
    // 1.1 seconds after the showing, just past the 1 second duration.
    world_.StepSeconds(0.2);
    EXPECT_FALSE(fx->ActiveSelf());
    EXPECT_EQ(Idle(Id::FxSunshine), 1u);

    // Shown again part-way: the full second counts from the new showing.
    ASSERT_EQ(PoolExtension::GetPool(Id::FxSunshine, true), fx);
    world_.StepSeconds(0.6);
    fx->SetActive(false);
    fx->SetActive(true);
    // By now 1.2 seconds have passed since the first showing but only 0.6 since the second, so a
    // timer left over from the first would already have hidden it.
    world_.StepSeconds(0.6);
    EXPECT_TRUE(fx->ActiveSelf());
    world_.StepSeconds(0.5);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(PoolTest, GivingBackByHandCancelsThePendingReturn) {
    Manager();
    Register({{Id::FxRaiseGold, Plane(Id::FxRaiseGold, 1.0f), 1, false}});
    SceneObject* fx = PoolExtension::GetPool(Id::FxRaiseGold, true);
    world_.StepSeconds(0.5);
    PoolExtension::SetPool(Id::FxRaiseGold, fx);
    // The pool owns a single object, so the second showing must reuse the one whose first return
    // was pending.
    ASSERT_EQ(PoolExtension::GetPool(Id::FxRaiseGold, true), fx);
    // 1.3 seconds after the first showing and 0.8 after the second; only the second may count.
    world_.StepSeconds(0.8);  // past the first showing's second
    EXPECT_TRUE(fx->ActiveSelf());
    EXPECT_EQ(Idle(Id::FxRaiseGold), 0u);
    world_.StepSeconds(0.3);
    EXPECT_FALSE(fx->ActiveSelf());
}

TEST_F(PoolTest, DestroyedObjectNeverComesBackAndZeroDurationStaysInUse) {
    Manager();
    Register({{Id::FxItem_Coins, Plane(Id::FxItem_Coins, 0.5f), 1, false},
              {Id::FxItem_Diamond, Plane(Id::FxItem_Diamond, 0.0f), 1, false}});
    Ref<SceneObject> coins = PoolExtension::GetPool(Id::FxItem_Coins, true);
    SceneObject* diamond = PoolExtension::GetPool(Id::FxItem_Diamond, true);
    // Destroyed while its return is due in half a second. The full second stepped next goes past
    // that moment, and the object must not turn up in the pool.
    Destroy(coins.Get());
    world_.StepSeconds(1.0);
    EXPECT_FALSE(coins);
    EXPECT_EQ(Idle(Id::FxItem_Coins), 0u);
    EXPECT_TRUE(diamond->ActiveSelf());
    EXPECT_EQ(Idle(Id::FxItem_Diamond), 0u);
    // With no duration, an explicit return is what brings the object back.
    diamond->GetComponent<PoolComponent>()->ReturnPools();
    EXPECT_FALSE(diamond->ActiveSelf());
    EXPECT_EQ(Idle(Id::FxItem_Diamond), 1u);
}

// Must not use Manager, Idle or HasPool, which would create the missing manager. The entry may
// expand, so a null from GetPool cannot be blamed on a pool that is not allowed to grow.
TEST_F(PoolTest, WithoutAManagerEveryEntryPointDoesNothing) {
    PoolRegister& reg = Register({{Id::BaseItemGrid, Plane(Id::BaseItemGrid, 0.5f), 1, true}});
    ASSERT_EQ(reg.GetObject().GetTransform().ChildCount(), 1);
    SceneObject* clone = reg.GetObject().GetTransform().Children()[0];
    // Held as a Ref so that the last check can see the clone go together with its parent, the
    // register's node.
    Ref<SceneObject> cloneRef = clone;
    EXPECT_TRUE(clone->ActiveSelf());  // nobody to take it
    EXPECT_EQ(PoolExtension::SetPool(Id::BaseItemGrid, clone), nullptr);
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(PoolExtension::GetPool(Id::BaseItemGrid, true), nullptr);
    EXPECT_EQ(PoolExtension::RegisterPoolExtension(&reg), nullptr);
    EXPECT_EQ(PoolExtension::RemoverPoolExtension(&reg), nullptr);
    EXPECT_EQ(PoolExtension::RemovePoolKeyExtension(Id::BaseItemGrid), nullptr);
    EXPECT_EQ(PoolExtension::DisablePoolKeyExtension(Id::BaseItemGrid), nullptr);
    world_.StepSeconds(1.0);  // the auto-return finds no manager either
    EXPECT_TRUE(clone->ActiveSelf());
    Destroy(&reg.GetObject());
    world_.Step();
    EXPECT_FALSE(cloneRef);
}

}  // namespace
}  // namespace pelorin
