// The settings panel's arithmetic: where a switch's knob sits, and how far the top area moves
// below a phone's unsafe top edge.
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "settings/top_safe_area.h"
#include "settings/ui_setting_manager.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

using testing::TestWorld;

TEST(SwitchKnob, SitsAtTheRightEndWhenOnAndTheLeftEndWhenOff) {
    EXPECT_FLOAT_EQ(UISettingManager::KnobX(200, 84, true), 58);
    EXPECT_FLOAT_EQ(UISettingManager::KnobX(200, 84, false), -58);
    EXPECT_FLOAT_EQ(UISettingManager::KnobX(84, 84, true), 0);  // a knob as wide as its track stays put
}

struct SafeCase {
    const char* what;
    int width, height;
    Rect safeArea;
    float expectedShift;  // layout units
};

TEST(TopSafeArea, MovesTheTopAreaDownByTheUnsafeTopEdgeOnceWhateverTheOpenings) {
    const SafeCase cases[] = {
        {"safe area equal to the screen", 720, 1280, {0, 0, 720, 1280}, 0},
        {"an 80 pixel cut-out", 720, 1280, {0, 0, 720, 1200}, 80},
        {"only a bottom bar", 720, 1280, {0, 48, 720, 1232}, 0},
        {"a cut-out and a bottom bar", 720, 1280, {0, 48, 720, 1132}, 100},
        {"twice the pixels: half the layout units", 1440, 2560, {0, 0, 1440, 2400}, 80},
    };
    for (const SafeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Screen& screen = world.GetEngine().GetServices().screen;
        screen.width = c.width;
        screen.height = c.height;
        screen.safeArea = c.safeArea;
        SceneObject* area = nullptr;
        world.GetEngine().Build([&] {
            SceneObject* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            area = SceneObject::Create("TopArea", canvas);
            area->AddComponent<RectTransform>();
            area->GetTransform().SetLocalPosition({5, 30, 0});
            area->AddComponent<TopSafeArea>()._TransformArea = area;
        });
        world.Step();
        EXPECT_FLOAT_EQ(area->GetTransform().LocalPosition().x, 5);
        EXPECT_FLOAT_EQ(area->GetTransform().LocalPosition().y, 30 - c.expectedShift);
        // Shown again (a panel over it, a scene returned to): the shift does not add up.
        for (int i = 0; i < 3; ++i) {
            area->SetActive(false);
            area->SetActive(true);
        }
        EXPECT_FLOAT_EQ(area->GetTransform().LocalPosition().y, 30 - c.expectedShift);
    }
}

}  // namespace
}  // namespace pelorin

namespace pelorin {
namespace {

TEST(TopSafeArea, AWorldNodeMovesByTheCamerasUnits) {
    TestWorld world;
    world.GetEngine().GetServices().screen.safeArea = {0, 0, 720, 1200};
    world.EnsureCamera(6.4f);  // 100 pixels to a world unit on the 1280 pixel high screen
    SceneObject* counters = nullptr;
    world.GetEngine().Build([&] {
        counters = SceneObject::Create("BoardCounters");
        counters->GetTransform().SetLocalPosition({0, 4.6f, 0});
        counters->AddComponent<TopSafeArea>()._TransformArea = counters;
    });
    world.Step();
    EXPECT_NEAR(counters->GetTransform().LocalPosition().y, 3.8f, 1e-5);
}

}  // namespace
}  // namespace pelorin
