#pragma once
// Draws the interface: every canvas in drawing order with its images (fills, pressed and
// disabled buttons, group opacity), texts and number fields, and the particle effects that
// live under it. Rotated elements turn about their pivots.
#include <string>

#include "backends/sdl/draw_context.h"
#include "backends/sdl/scene_drawables.h"
#include "platform/render/text_anchor.h"

namespace pelorin {

class Engine;
class Image;
class Button;
struct UiDrawItem;

class UiPainter {
public:
    static void Draw(DrawContext& dc, Engine& engine, const SceneDrawables& scene);

    // A label inside `box` (logical points), `fontSize` in layout units of `unitPixels` output
    // pixels each; it is broken into lines when the box has room for several, and made smaller
    // when it does not fit.
    static void DrawLabel(DrawContext& dc, const std::string& text, const std::string& font, float fontSize,
                          TextAnchor alignment, Color color, const Quad& box, float unitPixels);
    static void DrawImage(DrawContext& dc, const Image& image, const Button* button, Color color, const Quad& box,
                          float unitPixels);
    // A sprite (a flat rectangle when the name is empty) filling `box`, cut by `fill`'s fill.
    static void DrawPicture(DrawContext& dc, const std::string& sprite, bool preserveAspect, Color color,
                            const Quad& box, float unitPixels, const Image* fill);
    // The quad of an interface element after the rotations of it and its parents.
    static Quad QuadOf(const UiDrawItem& item);
    static Quad Sub(const Quad& q, float u0, float v0, float u1, float v1);
};

}  // namespace pelorin
