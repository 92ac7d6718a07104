#pragma once
// Small helpers for building scene content the way an editor lays it out: world sprites and texts
// at local positions, and interface elements anchored in their parent's rectangle (layout units of
// the 720 x 1280 portrait screen, y up).
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/render/text_anchor.h"

namespace pelorin {

class Button;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
class WorldText;

struct SceneFactory {
    // World.
    static SceneObject* Node(const std::string& name, SceneObject* parent, Vector3 localPosition = {});
    static SpriteRenderer& Sprite(SceneObject& object, const std::string& sprite, Vector2 size, int order,
                                  Color color = Color::White());
    // A child object holding only a sprite.
    static SpriteRenderer& SpriteChild(const std::string& name, SceneObject* parent, Vector3 localPosition,
                                       const std::string& sprite, Vector2 size, int order,
                                       Color color = Color::White());
    static WorldText& WorldLabel(SceneObject& object, const std::string& text, float size, int order,
                                 Color color = Color::White(), TextAnchor anchor = TextAnchor::MiddleCenter);

    // Interface. `anchor` is both anchors (a point of the parent), `position` the pivot's offset
    // from it.
    static SceneObject* Element(const std::string& name, SceneObject* parent, Vector2 anchor, Vector2 position,
                                Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    static Image& Picture(SceneObject& object, const std::string& sprite, bool takesHits = false,
                          Color color = Color::White());
    static Text& Label(SceneObject& object, const std::string& text, float fontSize,
                       Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter);
    // A pressable picture: the image takes the hits, the button runs `onClick`.
    static Button& PushButton(SceneObject& object, const std::string& sprite, const std::string& pressedSprite,
                              std::function<void()> onClick);
};

}  // namespace pelorin
