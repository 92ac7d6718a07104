/*
 * Checks how the manager keeps one dialog open at a time, with panels that register through
 * SetDialog and release through UnSetDialog. Panels write each opening and closing into the
 * file-wide calls list, which is how the tests compare the order. The DialogScene constructor
 * empties that list, so a test builds its scene before it opens a panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/application_manager.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

std::vector<std::string> calls;

// A panel as the game writes them: opening registers it, closing releases it.
class Panel : public Component, public IDialog {
public:
    std::string name;
    bool open = false;
    void EnableHud() override {
        // Registering comes before the panel logs its own opening: SetDialog closes the dialog
        // held until then, so the old panel's "closes" lands in calls ahead of this "opens".
        ApplicationManager::Instance->SetDialog(this);
        open = true;
        calls.push_back(name + " opens");
    }
    void DisableHud() override {
        open = false;
        calls.push_back(name + " closes");
        // When another panel replaces this one, this call runs while that panel's SetDialog is
        // still at work.
        ApplicationManager::Instance->UnSetDialog(this);
    }
};

struct DialogScene {
    DialogScene() {
        calls.clear();
        world.GetEngine().Build([&] {
            manager = &SceneObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
            speedUp = MakePanel("speed-up");
            shop = MakePanel("shop");
        });
    }
    Panel* MakePanel(const char* name) {
        Panel& p = SceneObject::Create(name)->AddComponent<Panel>();
        p.name = name;
        return &p;
    }
    testing::TestWorld world;
    ApplicationManager* manager = nullptr;
    Panel* speedUp = nullptr;
    Panel* shop = nullptr;
};

TEST(ApplicationManagerDialogs, OpeningAPanelClosesTheOpenOneFirst) {
    DialogScene s;
    s.speedUp->EnableHud();
    EXPECT_TRUE(s.manager->IsDialogEnable);
    EXPECT_EQ(s.manager->CurrentDialog(), s.speedUp);

    s.shop->EnableHud();
    EXPECT_EQ(calls, (std::vector<std::string>{"speed-up opens", "speed-up closes", "shop opens"}));
    EXPECT_FALSE(s.speedUp->open);
    EXPECT_TRUE(s.manager->IsDialogEnable);
    EXPECT_EQ(s.manager->CurrentDialog(), s.shop);

    s.shop->DisableHud();
    EXPECT_FALSE(s.manager->IsDialogEnable);
    EXPECT_EQ(s.manager->CurrentDialog(), nullptr);
}

TEST(ApplicationManagerDialogs, ReleasingAnotherPanelKeepsTheOpenOneButClearsTheFlag) {
    DialogScene s;
    s.shop->EnableHud();
    s.manager->UnSetDialog(s.speedUp);
    EXPECT_EQ(s.manager->CurrentDialog(), s.shop);
    EXPECT_FALSE(s.manager->IsDialogEnable);
}

TEST(ApplicationManagerDialogs, ADestroyedPanelIsNotClosedAgain) {
    DialogScene s;
    s.speedUp->EnableHud();
    Destroy(&s.speedUp->GetObject());
    s.world.Step();
    EXPECT_EQ(s.manager->CurrentDialog(), nullptr);
    s.shop->EnableHud();
    // No "speed-up closes" in the list shows that opening the shop did not call DisableHud on the
    // destroyed panel.
    EXPECT_EQ(calls, (std::vector<std::string>{"speed-up opens", "shop opens"}));
    EXPECT_EQ(s.manager->CurrentDialog(), s.shop);
}

}  // namespace
}  // namespace pelorin
