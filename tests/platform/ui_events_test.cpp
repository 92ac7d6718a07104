/*
 * Drives the interface with a simulated pointer and checks which object is hovered, pressed or
 * clicked. The fixture builds canvases, rectangles and buttons in a test world; its pointer
 * helpers set the raw input and then step one frame, in which the event system turns it into
 * hover, down, up and click. Buttons report by adding their name to a shared list of clicks, which
 * the tests compare with what they expect. Input set without a step has no effect on the interface
 * until the next frame, and several tests use that gap on purpose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

// Builds interfaces in pixels of the 720 x 1280 screen and drives the raw pointer.
class UiFixture {
public:
    testing::TestWorld world;
    std::vector<std::string> clicks;

    Input& In() { return world.GetEngine().GetInput(); }
    // Each of these helpers advances one frame, so a Tap takes two: one that sees the press and
    // one that sees the release.
    void Press(Vector2 p) { In().SetPointer(true, p); world.Step(); }
    void Move(Vector2 p) { In().SetPointer(true, p); world.Step(); }
    void Release(Vector2 p) { In().SetPointer(false, p); world.Step(); }
    void Tap(Vector2 p) { Press(p); Release(p); }

    SceneObject* MakeCanvas(int order) {
        SceneObject* o = SceneObject::Create("Canvas");
        o->AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    // A rectangle placed by its centre, anchored at the parent's lower-left corner.
    SceneObject* MakeRect(const std::string& name, SceneObject* parent, Vector2 center, Vector2 size) {
        SceneObject* o = SceneObject::Create(name, parent);
        auto& rt = o->AddComponent<RectTransform>();
        // With both anchors on one corner the rectangle does not stretch, so sizeDelta is its full
        // size. A child's centre counts from its parent's corner: under a 720 x 1280 parent
        // centred at (360, 640) that corner is the screen's own, and child positions equal screen
        // positions.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(center);
        return o;
    }
    Button& MakeButton(const std::string& name, SceneObject* parent, Vector2 center, Vector2 size = {200, 100}) {
        SceneObject* o = MakeRect(name, parent, center, size);
        // The image gives the button a graphic that the pointer can hit.
        o->AddComponent<Image>();
        auto& b = o->AddComponent<Button>();
        // The listener keeps a pointer to the fixture, so the fixture must stay where it is while
        // its buttons can still be clicked.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    UiEventSystem& Ui() { return world.GetEngine().System<UiEventSystem>(); }
};

// A steering-style control: pointer down and up, no click.
class HoldControl : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
};

TEST(UiEvents, TapClicksOnceIncludingAPressAndReleaseBetweenFrames) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    f.MakeButton("play", canvas, {360, 640});
    f.Tap({360, 640});
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"play"}));

    // The host saw both edges before the next frame: still one click.
    f.In().SetPointer(true, {370, 650});
    f.In().SetPointer(false, {370, 650});
    // The second frame leaves room for a click that arrives late, and would also show a duplicate
    // as a third entry.
    f.world.Step(2);
    EXPECT_EQ(f.clicks.size(), 2u);

    // The button covers x 260 to 460 and y 590 to 690, so this tap misses it.
    f.Tap({10, 10});  // beside it
    EXPECT_EQ(f.clicks.size(), 2u);
}

TEST(UiEvents, TopmostHitTakesThePress) {
    const Vector2 spot{360, 640};
    struct Case {
        const char* name;
        std::function<void(UiFixture&)> build;
        std::string expectedClick;  // empty: nothing clicked
        bool overUi;
    };
    // The click and the over-interface flag are expected separately because they can differ: a
    // bare panel yields no click, yet the pointer is over the interface.
    const std::vector<Case> cases = {
        {.name = "later sibling draws on top",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             f.MakeButton("below", c, {360, 640});
             // Shifted a little but still overlapping: it covers x 280 to 480 and y 600 to 700, so
             // the spot at (360, 640) lies in both buttons.
             f.MakeButton("above", c, {380, 650});
         },
         .expectedClick = "above", .overUi = true},
        {.name = "a child draws over its parent",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             Button& parent = f.MakeButton("parent", c, {360, 640}, {400, 400});
             // The parent's corner is at (160, 440), which puts the child's centre at (360, 640),
             // right on the spot.
             f.MakeButton("child", &parent.GetObject(), {200, 200});
         },
         .expectedClick = "child", .overUi = true},
        {.name = "higher canvas order wins over creation order",
         .build = [](UiFixture& f) {
             // Created first on purpose: if the newer canvas won, the bottom one would take the
             // click.
             SceneObject* top = f.MakeCanvas(5);
             SceneObject* bottom = f.MakeCanvas(1);
             f.MakeButton("top canvas", top, {360, 640});
             f.MakeButton("bottom canvas", bottom, {360, 640});
         },
         .expectedClick = "top canvas", .overUi = true},
        {.name = "a group that does not block hits lets them through",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             f.MakeButton("below", c, {360, 640});
             SceneObject* overlay = f.MakeRect("overlay", c, {360, 640}, {720, 1280});
             // The setting is on the overlay, but it must also cover the ghost button inside it,
             // which could otherwise be hit.
             overlay->AddComponent<GroupOpacity>().blocksHits = false;
             f.MakeButton("ghost", overlay, {360, 640});
         },
         .expectedClick = "below", .overUi = true},
        {.name = "an opaque panel without a button swallows the press",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             f.MakeButton("below", c, {360, 640});
             // Added after the button, so it lies on top and takes the hit although nothing on it
             // reacts to a click.
             f.MakeRect("panel", c, {360, 640}, {720, 1280})->AddComponent<Image>();
         },
         .expectedClick = "", .overUi = true},
        {.name = "a transparent group still blocks (alpha is only drawing)",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             f.MakeButton("below", c, {360, 640});
             SceneObject* faded = f.MakeRect("faded", c, {360, 640}, {720, 1280});
             faded->AddComponent<GroupOpacity>().alpha = 0;
             f.MakeButton("faded button", faded, {360, 640});
         },
         .expectedClick = "faded button", .overUi = true},
        {.name = "a graphic without hits, an inactive button and a disabled canvas are passed over",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             f.MakeButton("below", c, {360, 640});
             // The three obstacles here all come after "below" or sit on a higher canvas, so any
             // one that still took hits would steal the click.
             f.MakeRect("label", c, {360, 640}, {300, 300})->AddComponent<Image>().raycastTarget = false;
             f.MakeButton("hidden", c, {360, 640}).GetObject().SetActive(false);
             SceneObject* off = f.MakeCanvas(9);
             f.MakeButton("off canvas", off, {360, 640});
             off->GetComponent<Canvas>()->SetEnabled(false);
         },
         .expectedClick = "below", .overUi = true},
        {.name = "only a non-blocking overlay: the pointer is not over the interface",
         .build = [](UiFixture& f) {
             SceneObject* c = f.MakeCanvas(0);
             SceneObject* overlay = f.MakeRect("overlay", c, {360, 640}, {720, 1280});
             overlay->AddComponent<Image>();
             // The group sits on the same object as the image, so this also shows that it governs
             // its own object's graphic and not just its children.
             overlay->AddComponent<GroupOpacity>().blocksHits = false;
         },
         .expectedClick = "", .overUi = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so no canvas or recorded click carries over.
        UiFixture f;
        c.build(f);
        f.Press(spot);
        // Read while the pointer is still held on the spot; the static form must agree with the
        // system's own answer.
        EXPECT_EQ(f.Ui().IsPointerOverUI(), c.overUi);
        EXPECT_EQ(UiEventSystem::PointerOverUI(), c.overUi);
        f.Release(spot);
        // An empty expectation means an empty list, not a list holding one empty name.
        EXPECT_EQ(f.clicks, c.expectedClick.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.expectedClick});
    }
}

TEST(UiEvents, HoverFollowsAMoveWithoutAPressAndAPanelOpeningUnderAStillPointer) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    Button& play = f.MakeButton("play", canvas, {360, 640});
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), nullptr);

    // The pointer glides over the button and off again, never pressed.
    f.In().SetPointerPosition({360, 640});
    // Only the position changed, so the button must become hovered without looking pressed.
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), &play.GetObject());
    EXPECT_TRUE(UiEventSystem::PointerOverUI());
    EXPECT_FALSE(play.IsPressed());
    f.In().SetPointerPosition({20, 20});
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), nullptr);

    // A still pointer: a panel opens under it, then closes, with no pointer event at all.
    SceneObject* panel = f.MakeRect("panel", canvas, {100, 100}, {300, 300});
    // The panel covers -50 to 250 on both axes, which takes in the pointer left at (20, 20).
    panel->AddComponent<Image>();
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), panel);
    // Hover has to be worked out again in a frame without pointer input, or it would keep naming
    // the hidden panel.
    panel->SetActive(false);
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), nullptr);

    // A held button that slides from under the still pointer stops looking pressed.
    f.Press({360, 640});
    EXPECT_TRUE(play.IsPressed());
    // The button now covers x 500 to 700 and y 150 to 250, away from the pointer at (360, 640).
    // The release below therefore lands beside it and does not click.
    play.GetObject().GetComponent<RectTransform>()->SetAnchoredPosition({600, 200});
    f.world.Step();
    EXPECT_FALSE(play.IsPressed());
    f.Release({360, 640});
    EXPECT_TRUE(f.clicks.empty());
}

TEST(UiEvents, HoverFollowsAHeldPointerAndAPanelOpeningUnderItWhileHeldStill) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    Button& a = f.MakeButton("a", canvas, {200, 640});
    Button& b = f.MakeButton("b", canvas, {500, 640});
    f.Press({200, 640});
    EXPECT_EQ(f.Ui().HoveredObject(), &a.GetObject());

    // Dragged onto the other button: hover goes with the pointer though nothing is pressed or
    // released there.
    f.Move({500, 640});
    EXPECT_EQ(f.Ui().HoveredObject(), &b.GetObject());
    f.Move({200, 640});
    EXPECT_EQ(f.Ui().HoveredObject(), &a.GetObject());
    // The press still belongs to this button after the trip over the other one, so it looks
    // pressed again on return.
    EXPECT_TRUE(a.IsPressed());

    // Held still while a panel opens over the button: the panel is what the pointer is over.
    SceneObject* panel = f.MakeRect("panel", canvas, {200, 640}, {300, 300});
    panel->AddComponent<Image>();
    f.world.Step();
    EXPECT_EQ(f.Ui().HoveredObject(), panel);
    // Looking pressed needs both the held press and the pointer over the button; the panel takes
    // away the second.
    EXPECT_FALSE(a.IsPressed());
    // This release lands on the panel, not on the button that took the press, so there is no
    // click.
    f.Release({200, 640});
    EXPECT_TRUE(f.clicks.empty());
}

TEST(UiEvents, ReleaseOnAnotherButtonDoesNotClick) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    Button& a = f.MakeButton("a", canvas, {200, 640});
    Button& b = f.MakeButton("b", canvas, {500, 640});

    // Button a covers x 100 to 300 and b covers 400 to 600, so the moves below clearly change from
    // one to the other.
    f.Press({200, 640});
    EXPECT_TRUE(a.IsPressed());
    EXPECT_EQ(a.State(), ButtonState::Pressed);
    f.Move({500, 640});
    EXPECT_FALSE(a.IsPressed());  // dragged off: drawn released
    EXPECT_FALSE(b.IsPressed());  // never pressed
    f.Release({500, 640});
    EXPECT_TRUE(f.clicks.empty());

    // Leaving and coming back before the release still clicks.
    f.Press({200, 640});
    f.Move({500, 640});
    // Not the point of the press, but inside the same button: a click needs the same object at
    // both ends, not the same position.
    f.Move({210, 630});
    EXPECT_TRUE(a.IsPressed());
    f.Release({210, 630});
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(a.IsPressed());
}

TEST(UiEvents, NonInteractableButtonOrGroupIgnoresClicks) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    f.MakeButton("under", canvas, {360, 640});
    SceneObject* panel = f.MakeRect("panel", canvas, {360, 640}, {720, 1280});
    auto& group = panel->AddComponent<GroupOpacity>();
    Button& button = f.MakeButton("ok", panel, {360, 640});

    // Unlike blocksHits, this leaves the group's graphics in the hit test: the button still takes
    // the press but does not act on it.
    group.interactable = false;
    f.Tap({360, 640});
    EXPECT_TRUE(f.clicks.empty());  // and the hit does not fall through to "under"
    // The button's own flag is still true here; the state takes the group above it into account.
    EXPECT_EQ(button.State(), ButtonState::Disabled);

    // The group's interactable flag is still false at this point, so the click shows that a
    // disabled group is not consulted.
    group.SetEnabled(false);  // a disabled group has no say
    f.Tap({360, 640});
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"ok"}));

    group.SetEnabled(true);
    group.interactable = true;
    // The reverse of the first case: the group allows clicks and the button refuses. Either one is
    // enough to stop them, so the count stays at 1.
    button.interactable = false;
    f.Tap({360, 640});
    EXPECT_EQ(f.clicks.size(), 1u);

    button.interactable = true;
    f.Tap({360, 640});
    EXPECT_EQ(f.clicks.size(), 2u);
}

TEST(UiEvents, DownAndUpReachTheHandlerAboveTheHitWhereverTheReleaseIs) {
    UiFixture f;
    SceneObject* canvas = f.MakeCanvas(0);
    SceneObject* left = f.MakeRect("left", canvas, {100, 100}, {160, 160});
    // This object has no graphic of its own. The icon on its child takes the hit, and the event
    // climbs to the nearest object with a handler.
    auto& control = left->AddComponent<HoldControl>();
    f.MakeRect("icon", left, {80, 80}, {120, 120})->AddComponent<Image>();  // the hit is the child

    f.Press({100, 100});
    EXPECT_EQ(control.events, (std::vector<std::string>{"down"}));
    f.Move({600, 1000});
    EXPECT_EQ(control.events.size(), 1u);  // leaving does nothing
    // The point is far outside the control, yet the up event goes to whoever got the down, so a
    // held control is not left stuck on.
    f.Release({600, 1000});
    EXPECT_EQ(control.events, (std::vector<std::string>{"down", "up"}));

    // Raw input is untouched by the interface.
    f.Press({100, 100});
    // Read after the interface has handled the press in the same frame: handling it must not hide
    // the press from code that reads the input directly.
    EXPECT_TRUE(f.In().PointerDown());
    f.Release({100, 100});
}

}  // namespace
}  // namespace pelorin
