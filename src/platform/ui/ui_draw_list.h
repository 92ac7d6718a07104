#pragma once
// Every interface graphic in drawing order, back to front: canvases by sorting order (then
// creation), and inside a canvas parents before children and earlier siblings before later
// ones. The backend draws it in order; the event system hit-tests it from the end.
#include <vector>

#include "platform/math.h"

namespace pelorin {

class Canvas;
class Graphic;
class SceneObject;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;  // the canvas it draws with
    Rect screenRect;           // pixels, origin lower-left
    float alpha = 1;           // groups' opacity, to multiply the graphic's colour by
    bool hittable = false;     // takes pointer hits
};

class UiDrawList {
public:
    static std::vector<UiDrawItem> Build(const std::vector<Canvas*>& canvases);
};

}  // namespace pelorin
