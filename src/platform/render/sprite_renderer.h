#pragma once
// A picture drawn in the world at its object's transform. The sprite is a name the backend
// resolves (data/art/<name>.svg); an empty name draws nothing.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

class SpriteRenderer : public Component {
    PELORIN_COMPONENT_KIND(SpriteRenderer)

    std::string sprite;
    Color color = Color::White();
    int sortingOrder = 0;          // higher draws over lower
    Vector2 size{1, 1};            // world units before the transform's scale
    bool flipX = false, flipY = false;

    // Back-to-front order for drawing: sorting order, then farther z first, then creation.
    static bool DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b);
};

}  // namespace pelorin
