/*
 * Builds the tutorial's canvas with its message board and pointing hand, and gives the parts to
 * the tutorial manager that shows them. The board holds the picture and the text card as children,
 * and the hand sits beside the board on the canvas. All of them start inactive. The canvas order
 * of 15 puts it above the shop and exchange canvases, which use 10.
 */
#include "scenes/tutorial_content.h"

#include "hud/tutorial_manager.h"
#include "platform/render/animation_player.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_factory.h"

namespace pelorin {

namespace {

using F = SceneFactory;

constexpr Color kInk{0.16f, 0.2f, 0.35f, 1};

// Pressing: the hand dips and comes back; idle: it breathes.
void HandClips(AnimationPlayer& player) {
    // Activating the hand starts no clip by itself; one has to be asked for by name.
    player.playOnEnable = false;
    player.AddClip({"Press", 0.6f, true,
                    [](SceneObject& o) {
                        Transform& node = o.GetTransform();
                        // The old tween is killed and the scale reset first, so each press starts
                        // from full size. Two loops of 0.3 seconds then fill the clip's 0.6.
                        Tween::Kill(&o);
                        node.SetLocalScale(Vector3::One());
                        Tween::Scale(node, 0.8f, 0.3f).SetEase(Ease::InOutSine).SetLoops(2);
                    },
                    [](SceneObject& o) { o.GetTransform().SetLocalScale(Vector3::One()); }});
    // Restores full size, so a change from Press can't leave the hand half dipped.
    player.AddClip({"Normal", 1.0f, true,
                    [](SceneObject& o) { o.GetTransform().SetLocalScale(Vector3::One()); },
                    nullptr});
}

}  // namespace

void TutorialContent::Build() {
    SceneObject* canvas = SceneObject::Create("TutorialCanvas");
    canvas->AddComponent<Canvas>().sortingOrder = 15;
    auto& tutorial = canvas->AddComponent<TutorialManager>();
    tutorial.IsAutoTutorials = true;
    tutorial._TimeForRecallBack = TimeForRecallBack;

    // The cards: a dim over the screen, the picture above the card, the card with its text.
    SceneObject* board = F::Element("BoardMessage", canvas, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    RectTransform::Of(*board).Stretch();
    auto& mask = board->AddComponent<GroupOpacity>();
    mask.blocksHits = false;  // the board under the cards takes the touch that turns them
    F::Picture(*board, "", false, {0.04f, 0.06f, 0.14f, 0.55f});
    tutorial._TransformBoardMessage = board;
    // The manager gets the opacity group as well as the object, so the board can be faded as a
    // whole.
    tutorial._PanelMaskMessage = &mask;

    SceneObject* cars = F::Element("Cars", board, {0.5f, 0.5f}, {0, 250}, {300, 300});
    F::Picture(*cars, "plane_12").preserveAspect = true;
    tutorial._TransformCars = cars;
    cars->SetActive(false);

    SceneObject* card = F::Element("MessagePanel", board, {0.5f, 0.5f}, {0, -40}, {600, 300});
    F::Picture(*card, "panel_bg");
    SceneObject* text = F::Element("Text", card, {0.5f, 0.5f}, {0, 10}, {520, 220});
    tutorial._TextMessageDisplay = &F::Label(*text, "", 34, kInk);
    tutorial._TransformMessagePanel = card;
    card->SetActive(false);
    // The picture and the card are inactive in their own right, so activating the board alone
    // shows just the dim.
    board->SetActive(false);

    // The hand's fingertip is its pivot, so it points where it is placed.
    SceneObject* hand = F::Element("Hand", canvas, {0.5f, 0.5f}, {0, 0}, {120, 120}, {0.41f, 0.95f});
    F::Picture(*hand, "icon_hand");
    auto& clips = hand->AddComponent<AnimationPlayer>();
    HandClips(clips);
    tutorial._TransformHand = hand;
    tutorial._AnimationHand = &clips;
    hand->SetActive(false);
}

}  // namespace pelorin
