// The unlock card: the share button's level and sharing thresholds, the rating prompt's level
// threshold on closing, the saved highest level and the tracking event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosts/ui_unlock_manager.h"
#include "boosts/unlock_manager.h"
#include "core/action_event_dispatcher.h"
#include "core/entry/ctavrik_trace_extension.h"
#include "core/entry/rate_script_extension.h"
#include "core/entry/share_wrapper_extension.h"
#include "core/unit.h"
#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin::testing {
namespace {

// The hooks capture this, so the fixture has to stay where it was built and can't be copied or
// moved. world_ is the first member, so it exists before the constructor builds the scene and is
// destroyed last, after the hook tokens.
class UnlockFixture {
    TestWorld world_;

public:
    UnlockFixture() {
        units_._UnitProperties = {{0, "K"}};
        // canShare is read when the card asks, not here, so a test may change it after
        // construction.
        share_ = ShareWrapperExtension::Entry::Install({.CanFbShare = [this] { return canShare; }, .ShareApp = [this] { ++shares; }});
        rate_ = RateScriptExtension::Entry::Install({.CanRequest = [] { return true; }, .EnableHub = [this] { ++ratings; }});
        trace_ = CtavrikTraceExtension::Entry::Install(
            {.RecordEvent = [this](const std::string& key, int count, bool unique) {
                // An event is flattened to one string to make comparison easy: key "Level_12",
                // count 1 and the unique flag become "Level_12:1:unique".
                events.push_back(key + ":" + std::to_string(count) + (unique ? ":unique" : ""));
            }});
        world_.GetEngine().Build([&] {
            SceneObject::Create("Bus")->AddComponent<ActionEventDispatcher>();
            SceneObject::Create("App")->AddComponent<ApplicationManager>()._Unit = &units_;
            SceneObject* card = SceneObject::Create("UnlockPanel");
            ui = &card->AddComponent<UIUnlockManager>();
            ui->_TransformUnlockHud = card;
            ui->ShareButton = SceneObject::Create("Share", card);
            card->SetActive(false);
            unlock = &SceneObject::Create("UnlockManager")->AddComponent<UnlockManager>();
            unlock->_UiUnlockManager = ui;
        });
        world_.Step();
    }
    TestWorld& World() { return world_; }

    UnlockManager* unlock = nullptr;
    UIUnlockManager* ui = nullptr;
    bool canShare = true;
    int shares = 0, ratings = 0;
    std::vector<std::string> events;

private:
    Unit units_;
    EntryToken share_, rate_, trace_;
};

// Levels 4 and 5 pin the threshold from both sides, and the second level 5 case shows that the
// level alone isn't enough. A new fixture per case keeps the saved level and a button hidden by
// Share() from leaking into the next one.
TEST(UnlockCard, TheShareButtonShowsFromLevelFiveWhenSharingIsPossible) {
    struct Case {
        int level;
        bool canShare;
        bool shown;
    };
    for (Case c : {Case{4, true, false}, Case{5, true, true}, Case{12, true, true}, Case{5, false, false}}) {
        UnlockFixture f;
        f.canShare = c.canShare;
        f.unlock->UnlockItemLevel(c.level);
        f.unlock->EnableHud();
        EXPECT_EQ(f.ui->IsShareShown(), c.shown) << c.level << " " << c.canShare;
        // The default of -1 tells a level that was never saved from a wrong one.
        EXPECT_EQ(f.World().Prefs().GetInt("AmmountCar", -1), c.level);
        if (c.shown) {
            f.ui->Share();
            EXPECT_EQ(f.shares, 1);
            EXPECT_FALSE(f.ui->IsShareShown());
        }
    }
}

// Level 6 closes without a prompt and level 7 with one, so 7 itself already counts.
TEST(UnlockCard, ClosingPastLevelSevenMayAskForARatingAndTheLevelEventIsRecorded) {
    for (int level : {6, 7}) {
        UnlockFixture f;
        f.unlock->UnlockItemLevel(level);
        f.unlock->EnableHud();
        ASSERT_TRUE(f.unlock->IsEnable());
        f.ui->Close();
        EXPECT_FALSE(f.unlock->IsEnable());
        EXPECT_EQ(f.ratings, level == 7 ? 1 : 0) << level;
        f.unlock->CloseCard();  // closed already: no second prompt
        EXPECT_EQ(f.ratings, level == 7 ? 1 : 0) << level;
    }
    UnlockFixture f;
    f.unlock->UnlockItemLevel(12);
    // Comparing the whole vector also fails on a second or unexpected event.
    EXPECT_EQ(f.events, std::vector<std::string>{"Level_12:1:unique"});
}

}  // namespace
}  // namespace pelorin::testing
