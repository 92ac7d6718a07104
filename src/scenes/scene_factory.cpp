/*
 * Creates scene objects and fills in their components in one call, for the content builders. Node
 * and Element make an object placed under its parent; Sprite, WorldLabel, Picture and Label add
 * one component to an object that exists and answer a reference to it, so the caller can set more,
 * as LoadingContent does with the fill of its bar. SpriteChild and PushButton are put together
 * from these.
 */
#include "scenes/scene_factory.h"

#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace pelorin {

SceneObject* SceneFactory::Node(const std::string& name, SceneObject* parent, Vector3 localPosition) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform().SetLocalPosition(localPosition);
    return o;
}

SpriteRenderer& SceneFactory::Sprite(SceneObject& object, const std::string& sprite, Vector2 size, int order,
                                     Color color) {
    auto& r = object.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.size = size;
    r.sortingOrder = order;
    r.color = color;
    return r;
}

SpriteRenderer& SceneFactory::SpriteChild(const std::string& name, SceneObject* parent, Vector3 localPosition,
                                          const std::string& sprite, Vector2 size, int order, Color color) {
    return Sprite(*Node(name, parent, localPosition), sprite, size, order, color);
}

WorldText& SceneFactory::WorldLabel(SceneObject& object, const std::string& text, float size, int order, Color color,
                                    TextAnchor anchor) {
    auto& t = object.AddComponent<WorldText>();
    t.text = text;
    t.size = size;
    t.sortingOrder = order;
    t.color = color;
    t.anchor = anchor;
    return t;
}

// Both anchors are the same point, so sizeDelta is the element's real size and does not change
// with the parent's. An 84 x 84 element with its centre pivot at {-36, -36} from the {1, 1} anchor
// stands out 6 units past the parent's top and right edges (42 - 36).
SceneObject* SceneFactory::Element(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size, Vector2 pivot) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto& rt = o->AddComponent<RectTransform>();
    rt.SetAnchors(anchor, anchor);
    rt.pivot = pivot;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(position);
    return o;
}

Image& SceneFactory::Picture(SceneObject& object, const std::string& sprite, bool takesHits, Color color) {
    auto& image = object.AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = takesHits;
    image.color = color;
    return image;
}

Text& SceneFactory::Label(SceneObject& object, const std::string& text, float fontSize, Color color,
                          TextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.raycastTarget = false;  // labels never hide the button under them
    return label;
}

// The image is added to the same object with hits on, and only the button is answered; a caller
// that needs the image fetches it with GetComponent, as the settings switches do.
Button& SceneFactory::PushButton(SceneObject& object, const std::string& sprite, const std::string& pressedSprite,
                                 std::function<void()> onClick) {
    Picture(object, sprite, true);
    auto& button = object.AddComponent<Button>();
    button.pressedSprite = pressedSprite;
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace pelorin
