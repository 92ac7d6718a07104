/*
 * Checks where rectangles land on the screen, and how a slider and an image turn a number into a
 * shape. The layout test builds each case under a new canvas in its own world and compares the
 * result in screen pixels, with y counted upwards from the bottom edge. The slider and image tests
 * run one component through a table of values, so each row has to overwrite the state left by the
 * row before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// The tolerance is absolute. Near 2360, the largest coordinate used here, neighbouring floats are
// about 0.00024 apart, so 0.001 leaves room for a few rounding steps.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Both anchors lie on the parent's top edge and span its width, so sizeDelta adds nothing to the
// width and gives the height outright. With the pivot on the top edge, a 1280 high screen puts the
// bar between 1160 and 1280.
RectTransform& TopBar(SceneObject* canvas) {
    auto& bar = RectTransform::Of(*SceneObject::Create("Bar", canvas));
    bar.SetAnchors({0, 1}, {1, 1});
    bar.pivot = {0.5f, 1};
    bar.sizeDelta = {0, 120};
    return bar;
}

// Sets neither anchors nor pivot, so the item keeps the defaults, which the expected rectangles
// place at the parent's centre. In the bar, centred on (360, 1220), an offset of (-200, 0) puts a
// 100 by 80 item at (110, 1180).
RectTransform& Centered(SceneObject* parent, Vector2 pos, Vector2 size) {
    auto& rt = RectTransform::Of(*SceneObject::Create("Item", parent));
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(pos);
    return rt;
}

TEST(UiLayout, ScreenRectsFromAnchorsPivotsAndParents) {
    struct Case {
        const char* name;
        int screenW, screenH;
        // The builders spell out their reference return type, because a lambda would otherwise
        // deduce a plain RectTransform and hand back a copy.
        std::function<RectTransform&(SceneObject* canvas)> build;
        Rect expected;
    };
    const Case cases[] = {
        {.name = "top bar across the screen", .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& { return TopBar(c); },
         .expected = {0, 1160, 720, 120}},
        {.name = "stretched with margins", .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& {
             auto& rt = RectTransform::Of(*SceneObject::Create("Panel", c));
             // The margins run left, bottom, right, top: 720 - 20 - 40 = 660 wide and 1280 - 30 -
             // 50 = 1200 high.
             rt.Stretch(20, 30, 40, 50);
             return rt;
         },
         .expected = {20, 30, 660, 1200}},
        {.name = "child centred in the bar, moved left", .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& { return Centered(&TopBar(c).GetObject(), {-200, 0}, {100, 80}); },
         .expected = {110, 1180, 100, 80}},
        {.name = "lower-right corner pivot", .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& {
             auto& rt = RectTransform::Of(*SceneObject::Create("Corner", c));
             rt.SetAnchors({1, 0}, {1, 0});
             rt.pivot = {1, 0};
             rt.sizeDelta = {200, 100};
             // The pivot lands on (710, 10). As it is the lower-right corner, the left edge is 710
             // - 200 = 510.
             rt.SetAnchoredPosition({-10, 10});
             return rt;
         },
         .expected = {510, 10, 200, 100}},
        {.name = "a scaled parent scales its child about its own pivot", .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& {
             RectTransform& bar = TopBar(c);
             // The bar's pivot is at (360, 1280) and the child's unscaled centre is (-200, -60)
             // away from it. Doubled, that puts the centre at (-40, 1160), and the 200 by 160
             // rectangle starts at (-140, 1080).
             bar.GetTransform().SetLocalScale({2, 2, 1});
             return Centered(&bar.GetObject(), {-200, 0}, {100, 80});
         },
         .expected = {-140, 1080, 200, 160}},
        {.name = "a plain object between rectangles passes the layout through",
         .screenW = 720, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& {
             SceneObject* group = SceneObject::Create("Group", &TopBar(c).GetObject());
             return Centered(group, {-200, 0}, {100, 80});
         },
         .expected = {110, 1180, 100, 80}},
        {.name = "a screen twice the reference size doubles everything", .screenW = 1440, .screenH = 2560,
         .build = [](SceneObject* c) -> RectTransform& { return Centered(&TopBar(c).GetObject(), {-200, 0}, {100, 80}); },
         .expected = {220, 2360, 200, 160}},
        {.name = "a wider screen keeps the scale and widens the canvas", .screenW = 1080, .screenH = 1280,
         .build = [](SceneObject* c) -> RectTransform& { return TopBar(c); }, .expected = {0, 1160, 1080, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestWorld world;
        // The size is set before the canvas exists, so canvas and layout see the same screen from
        // the start.
        world.GetEngine().GetServices().screen.width = c.screenW;
        world.GetEngine().GetServices().screen.height = c.screenH;
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        ExpectRect(c.build(canvas).ScreenRect(), c.expected);
    }
}

TEST(UiLayout, SliderClampsAndDrivesItsFill) {
    testing::TestWorld world;
    SceneObject* o = SceneObject::Create("Progress");
    auto& fill = RectTransform::Of(*SceneObject::Create("Fill", o));
    auto& slider = o->AddComponent<Slider>();
    slider.fillRect = &fill;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN follows 1.7 on purpose: the slider then holds 1, so a slider that merely ignored NaN
    // would fail the expected 0.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-0.5f, 0}, {1.7f, 1}, {nan, 0}, {1, 1}};
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        slider.SetValue(in);
        EXPECT_EQ(slider.Value(), out);
        EXPECT_EQ(fill.anchorMax.x, out);
        // The left anchor stays at 0, so the fill grows from the left edge and only its right end
        // follows the value.
        EXPECT_EQ(fill.anchorMin.x, 0);
    }
}

TEST(UiLayout, ImageFillShapesTheDrawnPart) {
    testing::TestWorld world;
    auto& image = SceneObject::Create("Bar")->AddComponent<Image>();
    const Rect full{100, 200, 400, 40};
    struct Case {
        ImageFill method;
        int origin;
        float amount;
        Rect expected;
    };
    // Origin 1 keeps the far end of the image. A quarter of 400 is 100, so the part starts at 100
    // + 400 - 100 = 400. Amounts outside 0 to 1 are clamped, and None ignores the amount.
    const Case cases[] = {
        {.method = ImageFill::Horizontal, .origin = 0, .amount = 0.25f, .expected = {100, 200, 100, 40}},
        {.method = ImageFill::Horizontal, .origin = 1, .amount = 0.25f, .expected = {400, 200, 100, 40}},
        {.method = ImageFill::Vertical, .origin = 0, .amount = 0.5f, .expected = {100, 200, 400, 20}},
        {.method = ImageFill::Vertical, .origin = 1, .amount = 0.5f, .expected = {100, 220, 400, 20}},
        {.method = ImageFill::Horizontal, .origin = 0, .amount = 1.5f, .expected = full},
        {.method = ImageFill::Horizontal, .origin = 0, .amount = -1, .expected = {100, 200, 0, 40}},
        {.method = ImageFill::None, .origin = 0, .amount = 0.1f, .expected = full},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        ExpectRect(image.FilledRect(full), c.expected);
    }
    image.fillMethod = ImageFill::Radial;
    image.fillOrigin = 2;  // top
    image.fillAmount = 0.25f;
    // A quarter of 360 degrees is 90, and the minus sign gives the direction of the sweep from the
    // start angle.
    EXPECT_FLOAT_EQ(image.RadialSector().startDegrees, 90);
    EXPECT_FLOAT_EQ(image.RadialSector().sweepDegrees, -90);
}

}  // namespace
}  // namespace pelorin
