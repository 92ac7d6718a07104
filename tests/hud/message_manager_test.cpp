/*
 * Checks the message box from request to closing: ShowMessage goes through the static extension to
 * the MessageManager in the scene, which fills the text, shows the box and hides it when its time
 * is up. MessageScene builds that scene, and its StepTo moves engine time to a chosen moment after
 * a request. Checks come in pairs just before and just after the expected closing time, since time
 * advances in whole frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/message_manager.h"
#include "core/entry/message_manager_extension.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

// The message box as the main scene sets it up: hidden until the first request.
struct MessageScene {
    // With build set to false the object pointers stay null until Build() is called, and Shown()
    // must not be used before then.
    explicit MessageScene(bool build = true) {
        if (build) Build();
    }
    void Build() {
        world.GetEngine().Build([&] {
            SceneObject* managerObject = SceneObject::Create("MessageManager");
            manager = &managerObject->AddComponent<MessageManager>();
            ui = &managerObject->AddComponent<UIMessageManager>();
            root = SceneObject::Create("MessageBox", managerObject);
            text = &SceneObject::Create("Text", root)->AddComponent<Text>();
            ui->_TransformBonusHud = root;
            ui->_MessageText = text;
            manager->_UiMessageManager = ui;
            // Hidden after the wiring, so a box that is visible later was opened by a request.
            root->SetActive(false);
        });
        world.Step();
    }
    bool Shown() const { return root->ActiveSelf(); }
    // Steps until `seconds` after `since` (engine time).
    void StepTo(double since, double seconds) {
        while (world.GetEngine().Time() < since + seconds - 1e-9) world.Step();
    }

    TestWorld world;
    // These point at objects created in the world and don't own them.
    MessageManager* manager = nullptr;
    UIMessageManager* ui = nullptr;
    SceneObject* root = nullptr;
    Text* text = nullptr;
};

TEST(Messages, OneRequestShowsTheBoxForOneSecond) {
    MessageScene s;
    double t0 = s.world.GetEngine().Time();
    MessageManagerExtension::ShowMessage(nullptr, "No free space on the board!");
    EXPECT_TRUE(s.Shown());
    EXPECT_EQ(s.text->text, "No free space on the board!");
    // Read before the first step: the box is already active but starts its pop-in from nothing.
    EXPECT_EQ(s.root->GetTransform().LocalScale().x, 0.0f);

    // It pops in over 0.2 s, overshooting on the way (out-back), and settles at full size.
    s.StepTo(t0, 0.1);
    EXPECT_GT(s.root->GetTransform().LocalScale().x, 1.02f);
    s.StepTo(t0, 0.25);
    EXPECT_FLOAT_EQ(s.root->GetTransform().LocalScale().x, 1.0f);

    // 0.95 and 1.02 stand on either side of the one second, with room for the length of a frame.
    s.StepTo(t0, 0.95);
    EXPECT_TRUE(s.Shown());
    s.StepTo(t0, 1.02);
    EXPECT_FALSE(s.Shown());  // at once, no closing animation
    EXPECT_FALSE(s.manager->_IsEnableMessage);
}

TEST(Messages, ARequestWhileShownReplacesTheTextAndKeepsTheBoxAnotherSecond) {
    MessageScene s;
    double t0 = s.world.GetEngine().Time();
    MessageManagerExtension::ShowMessage(nullptr, "first");
    s.StepTo(t0, 0.5);
    MessageManagerExtension::ShowMessage(nullptr, "second");
    EXPECT_EQ(s.text->text, "second");
    // No second pop-in: the box keeps its size.
    EXPECT_FLOAT_EQ(s.root->GetTransform().LocalScale().x, 1.0f);

    // The second request came at 0.5 s, yet the box closes at 2 s and not at 1.5 s: the extra
    // second is added to the end of the first one, not counted from the new request.
    s.StepTo(t0, 1.95);
    EXPECT_TRUE(s.Shown());
    s.StepTo(t0, 2.02);
    EXPECT_FALSE(s.Shown());

    // The next request pops the box in again.
    double t1 = s.world.GetEngine().Time();
    MessageManagerExtension::ShowMessage(nullptr, "third");
    EXPECT_TRUE(s.Shown());
    EXPECT_EQ(s.root->GetTransform().LocalScale().x, 0.0f);
    s.StepTo(t1, 1.02);
    EXPECT_FALSE(s.Shown());
}

TEST(Messages, RequestsBeforeTheManagerExistsAreDropped) {
    MessageScene s(false);
    MessageManagerExtension::ShowMessage(nullptr, "lost");  // nothing to show it: no effect
    s.Build();
    // A request that had been kept for later would open the box once the manager has started.
    EXPECT_FALSE(s.Shown());
    EXPECT_FALSE(s.manager->_IsEnableMessage);
}

TEST(Messages, DeactivatingTheManagerWhileShownClosesTheBox) {
    MessageScene s;
    MessageManagerExtension::ShowMessage(nullptr, "first");
    s.manager->GetObject().SetActive(false);
    // Switching the manager back on must not bring the old message back; the request below then
    // goes through a full second of its own.
    s.manager->GetObject().SetActive(true);
    EXPECT_FALSE(s.Shown());
    MessageManagerExtension::ShowMessage(nullptr, "again");
    EXPECT_TRUE(s.Shown());
    double t0 = s.world.GetEngine().Time();
    s.StepTo(t0, 1.02);
    EXPECT_FALSE(s.Shown());
}

}  // namespace
}  // namespace pelorin
