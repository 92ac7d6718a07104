/*
 * Paints the UI in the order of the event system's draw list. Draw turns an item into a Quad,
 * rotated if need be, multiplies the item's alpha into its colour and passes it on by the type of
 * its graphic: images and field backgrounds end in DrawPicture, texts in DrawLabel. When the run
 * of items of one canvas ends, the particle effects of that canvas follow, so they lie over it and
 * under what comes next. Quads are in logical points with y upwards; the box scale turns them into
 * the output pixels used to choose sprite and font sizes.
 */
#include "backends/sdl/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "backends/sdl/anchor_fraction.h"
#include "backends/sdl/font_library.h"
#include "backends/sdl/sprite_cache.h"
#include "backends/sdl/text_renderer.h"
#include "platform/engine.h"
#include "platform/render/particle_effect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/number_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"

namespace pelorin {

namespace {

// Sprites drawn in nine parts so their corners keep their shape at any size: the width of
// their border in the picture's units (see data/art/README.md).
float SliceBorder(const std::string& sprite) {
    // A sprite that is not listed gets 0, which DrawPicture takes as not sliced.
    static const std::unordered_map<std::string, float> borders{{"panel_bg", 72}};
    auto it = borders.find(sprite);
    return it != borders.end() ? it->second : 0;
}

// Positive angles turn counter-clockwise with y upwards: (1, 0) about the origin by 90 degrees
// becomes (0, 1).
Vector2 Rotate(Vector2 p, Vector2 pivot, float degrees) {
    float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
    Vector2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

float Length(Vector2 v) { return v.Length(); }

Color Pressed(Color c) { return {c.r * 0.78f, c.g * 0.78f, c.b * 0.78f, c.a}; }

// Moves the colour three quarters of the way to its own grey, then darkens it by a fifth. Pure red
// has a grey of 0.3 and becomes about (0.38, 0.18, 0.18); alpha is unchanged.
Color Disabled(Color c) {
    float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {Lerp(c.r, grey, 0.75f) * 0.8f, Lerp(c.g, grey, 0.75f) * 0.8f, Lerp(c.b, grey, 0.75f) * 0.8f, c.a};
}

// Output pixels per unit of the object's frame, taken from the vertical scale alone.
float UnitPixels(const SceneObject& o, const DrawContext& dc) {
    return RectTransform::FrameOf(o).scale.y * dc.Box().scale;
}

// The canvas that draws an object: the first one above it that draws on its own.
const Canvas* DrawingCanvas(const SceneObject& o) {
    // The walk starts at the object itself and passes over canvases that are disabled or do not
    // draw on their own. Null means that none was found.
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (const Canvas* c = p->GetComponent<Canvas>(); c && c->IsActiveAndEnabled() && c->DrawsOnItsOwn()) return c;
    return nullptr;
}

// Draws the sector as a fan of triangles around the centre of the quad. A sweep near zero draws
// nothing, and a full turn is the plain quad.
void DrawRadial(DrawContext& dc, SDL_Texture* texture, const Quad& q, Color color, const Image::Sector& sector) {
    float sweep = std::clamp(sector.sweepDegrees, -360.0f, 360.0f);
    if (std::abs(sweep) < 0.01f) return;
    if (std::abs(sweep) >= 359.99f) {
        dc.DrawQuad(texture, q, color);
        return;
    }
    // Sample the start, every corner passed, and the end: between two samples the edge is straight.
    std::vector<float> angles{sector.startDegrees};
    float dirn = sweep > 0 ? 1.f : -1.f, end = sector.startDegrees + sweep;
    // Starting at 90 with a sweep of -180, the corners 45 and -45 lie inside and the samples
    // become 90, 45, -45, -90. Multiplying by dirn lets one test and one sort serve both
    // directions. The strict comparisons keep a corner that equals the start or end from being
    // added twice.
    for (int k = -8; k <= 8; ++k) {
        float corner = 45.0f + 90.0f * k;
        if ((corner - sector.startDegrees) * dirn > 0 && (end - corner) * dirn > 0) angles.push_back(corner);
    }
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return a * dirn < b * dirn; });
    angles.push_back(end);
    auto edge = [](float degrees) {
        float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
        // Lengthens the ray until its larger component reaches the side of the square: 0 degrees
        // gives (1, 0.5) and 45 degrees gives (1, 1).
        float t = 1.0f / std::max(std::abs(c), std::abs(s));
        return Vector2{0.5f + 0.5f * c * t, 0.5f + 0.5f * s * t};
    };
    std::vector<SDL_Vertex> v{dc.Vertex(q.At(0.5f, 0.5f), color, 0.5f, 0.5f)};
    std::vector<int> idx;
    for (float a : angles) {
        Vector2 uv = edge(a);
        // The quad's fractions run upwards and the texture's v downwards, hence 1 - uv.y.
        v.push_back(dc.Vertex(q.At(uv.x, uv.y), color, uv.x, 1 - uv.y));
    }
    // Vertex 0 is the centre, so four angles make three triangles.
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    dc.DrawTriangles(texture, v, &idx);
}

// Lays out the parts from the upright bounds of `q`, so the caller sends it axis-aligned quads
// only.
void DrawSliced(DrawContext& dc, const std::string& sprite, float border, const Quad& q, Color color, float unitPixels) {
    Rect r = q.Bounds();
    float scale = dc.Box().scale;
    float wpx = r.width * scale, hpx = r.height * scale;
    // The corner is in output pixels and limited to half of either side, so opposite corners
    // cannot overlap: a border of 72 at 2 pixels per unit wants 144, but a panel 200 pixels wide
    // gets 100.
    float corner = std::min({border * unitPixels, wpx * 0.5f, hpx * 0.5f});
    Vector2 natural = dc.Sprites().NaturalSize(sprite);
    if (corner < 1 || natural.x <= 0 || natural.y <= 0) {
        dc.DrawQuad(dc.Sprites().Get(sprite, static_cast<int>(wpx), static_cast<int>(hpx)).texture, q, color);
        return;
    }
    // Asks for the picture at the size where its own border is as wide as the corner, so the
    // corners are drawn at about one texel per pixel. With a corner of 36 and a border of 72, k is
    // 0.5 and the picture is fetched at half its natural size.
    float k = corner / border;
    SpriteImage img = dc.Sprites().Get(sprite, static_cast<int>(std::lround(natural.x * k)),
                                       static_cast<int>(std::lround(natural.y * k)));
    if (!img.texture) return;
    float bu = border / natural.x, bv = border / natural.y;  // the border as texture fractions
    float cx = corner / scale, cy = corner / scale;          // and in logical points
    float xs[4] = {r.x, r.x + cx, r.x + r.width - cx, r.x + r.width};
    float ys[4] = {r.y, r.y + cy, r.y + r.height - cy, r.y + r.height};  // bottom to top
    float us[4] = {0, bu, 1 - bu, 1};
    float vs[4] = {1, 1 - bv, bv, 0};  // texture v runs top to bottom
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            // When the corners take up the whole width or height, the middle strip has no size and
            // is skipped.
            if (part.width <= 0 || part.height <= 0) continue;
            dc.DrawQuad(img.texture, Quad::Of(part), color, us[i], vs[j + 1], us[i + 1], vs[j]);
        }
}

}  // namespace

// Fractions count from the bottom left corner, and the corners come out as bottom left, bottom
// right, top right, top left. Since they are taken along the quad itself, this also works on a
// rotated one, and values outside 0 to 1 reach beyond it.
Quad UiPainter::Sub(const Quad& q, float u0, float v0, float u1, float v1) {
    return {{q.At(u0, v0), q.At(u1, v0), q.At(u1, v1), q.At(u0, v1)}};
}

Quad UiPainter::QuadOf(const UiDrawItem& item) {
    Quad q = Quad::Of(item.screenRect);
    const SceneObject* root = item.canvas ? &item.canvas->GetObject() : nullptr;
    // Turns are applied from the object outwards, to corners already turned by the levels below,
    // so a parent's rotation carries its child along. The walk stops before the canvas's own
    // object, whose rotation is left out.
    for (const SceneObject* o = item.object; o && o != root; o = o->Parent()) {
        Quaternion r = o->GetTransform().LocalRotation();
        if (r == Quaternion::Identity()) continue;
        float degrees = r.EulerAngles().z;
        // Angles within a thousandth of a degree of 0 or 360 are skipped, so rounding does not
        // disturb the corners of an upright quad.
        if (std::abs(degrees) < 1e-3f || std::abs(degrees - 360) < 1e-3f) continue;
        Vector2 pivot = item.screenRect.Center();
        if (const RectTransform* rt = o->GetComponent<RectTransform>()) {
            Rect sr = rt->ScreenRect();
            pivot = {sr.x + rt->pivot.x * sr.width, sr.y + rt->pivot.y * sr.height};
        }
        for (Vector2& c : q.corner) c = Rotate(c, pivot, degrees);
    }
    return q;
}

void UiPainter::DrawPicture(DrawContext& dc, const std::string& sprite, bool preserveAspect, Color color,
                            const Quad& box, float unitPixels, const Image* fill) {
    if (color.a <= 0.002f) return;
    Quad q = box;
    if (preserveAspect && !sprite.empty()) {
        Vector2 n = dc.Sprites().NaturalSize(sprite);
        float w = Length(box.corner[1] - box.corner[0]), h = Length(box.corner[3] - box.corner[0]);
        if (n.x > 0 && n.y > 0 && w > 0 && h > 0) {
            // Shrinks one side and centres the result: a picture twice as wide as high in a square
            // box gets fw = 1 and fh = 0.5, and so covers v from 0.25 to 0.75.
            float fw = std::min(1.0f, (n.x / n.y) * h / w), fh = std::min(1.0f, (n.y / n.x) * w / h);
            q = Sub(box, (1 - fw) / 2, (1 - fh) / 2, (1 + fw) / 2, (1 + fh) / 2);
        }
    }
    float scale = dc.Box().scale;
    float wpx = Length(q.corner[1] - q.corner[0]) * scale, hpx = Length(q.corner[3] - q.corner[0]) * scale;
    // Tested before the sprite is requested, so a picture that is too small or off screen costs no
    // texture and is not counted.
    if (wpx < 0.5f || hpx < 0.5f || !dc.OnScreen(q.Bounds())) return;
    ++dc.Stats().images;
    // Without an Image the method is None, so the cases below that read `fill` are reached only
    // when it is set.
    ImageFill method = fill ? fill->fillMethod : ImageFill::None;
    if (float border = SliceBorder(sprite); border > 0 && method == ImageFill::None && q.AxisAligned()) {
        DrawSliced(dc, sprite, border, q, color, unitPixels);
        return;
    }
    SDL_Texture* texture = sprite.empty()
                               ? dc.Sprites().White()  // no picture: a plain rectangle of the colour
                               : dc.Sprites().Get(sprite, static_cast<int>(std::lround(wpx)), static_cast<int>(std::lround(hpx))).texture;
    if (!texture) return;
    float f = fill ? fill->Fill() : 1;
    // Multiplying by crop cuts the texture at the same fractions as the quad, so a partly filled
    // picture is uncovered and not squeezed. At 0 the coordinates become the full 0 to 1.
    float crop = sprite.empty() ? 0.0f : 1.0f;  // a flat colour has no picture to cut
    switch (method) {
        case ImageFill::Horizontal: {
            if (f <= 0) return;
            // A fill of 0.25 covers 0 to 0.25 from origin 0, and 0.75 to 1 from origin 1.
            float a = fill->fillOrigin == 1 ? 1 - f : 0, b = a + f;
            dc.DrawQuad(texture, Sub(q, a, 0, b, 1), color, a * crop, 0, 1 - (1 - b) * crop, 1);
            return;
        }
        case ImageFill::Vertical: {
            if (f <= 0) return;
            float a = fill->fillOrigin == 1 ? 1 - f : 0, b = a + f;
            // The v range is turned over, as the texture runs downwards: the bottom quarter of the
            // quad shows v from 0.75 to 1.
            dc.DrawQuad(texture, Sub(q, 0, a, 1, b), color, 0, (1 - b) * crop, 1, 1 - a * crop);
            return;
        }
        case ImageFill::Radial:
            DrawRadial(dc, texture, q, color, fill->RadialSector());
            return;
        case ImageFill::None:
            dc.DrawQuad(texture, q, color);
            return;
    }
}

// A button chooses the sprite in place of the image's own. The colour is changed for the pressed
// or disabled state just when the button has no sprite for that state, so a state is not shown
// twice over.
void UiPainter::DrawImage(DrawContext& dc, const Image& image, const Button* button, Color color, const Quad& box,
                          float unitPixels) {
    std::string sprite = image.sprite;
    if (button) {
        sprite = button->SpriteNow();
        ButtonState state = button->State();
        if (state == ButtonState::Pressed && button->pressedSprite.empty()) color = Pressed(color);
        if (state == ButtonState::Disabled && button->disabledSprite.empty()) color = Disabled(color);
    }
    DrawPicture(dc, sprite, image.preserveAspect, color, box, unitPixels, &image);
}

// Finds a size at which the label fits its box, then places the texture by the anchor. The
// comparison with fontSize is written so that a NaN is turned away as well.
void UiPainter::DrawLabel(DrawContext& dc, const std::string& text, const std::string& font, float fontSize,
                          TextAnchor alignment, Color color, const Quad& box, float unitPixels) {
    if (text.empty() || color.a <= 0.002f || !(fontSize > 0)) return;
    std::vector<int> chain = dc.Fonts().ChainFor(font);
    if (chain.empty()) return;
    float scale = dc.Box().scale;
    float boxW = Length(box.corner[1] - box.corner[0]) * scale, boxH = Length(box.corner[3] - box.corner[0]) * scale;
    float wanted = fontSize * unitPixels;
    if (wanted < 1) return;
    float lineFactor = dc.Fonts().LineHeightPerPixel(chain[0]);
    // At 20 pixels with a line factor of 1.2, breaking starts at a box height of 45.6 pixels. In a
    // box of a pixel or less, nothing is wrapped or shrunk.
    bool fits = boxW > 1 && boxH > 1;
    // A box with room for one line keeps the label on one line; a taller one breaks it.
    bool wrap = fits && boxH >= 1.9f * wanted * lineFactor;
    TextStyle style;
    style.font = font;
    style.align = AnchorFraction::Align(alignment);
    style.ink = dc.LabelInk(color);
    const TextImage* img = nullptr;
    float k = 1, px = wanted;
    // Each round makes the label 12 % smaller until it fits within a tolerance of 2 % in width and
    // 15 % in height. The lower limit is checked after a round is rendered, so the last size can
    // fall a little under it: 100 wanted goes through about 41 and ends at about 36.
    for (int attempt = 0; attempt < 10; ++attempt) {
        style.pixelSize = TextRenderer::QuantizeSize(px);
        // Textures come in stepped sizes, and k is the stretch from that step to the size wanted.
        // The wrap width is divided by k because lines are broken in the texture's pixels, and the
        // measured size is multiplied by k to compare it with the box.
        k = px / style.pixelSize;
        style.wrapWidth = wrap ? std::max(1, static_cast<int>(boxW / k)) : 0;
        img = dc.Texts().Get(text, style);
        if (!img || !fits) break;
        bool overflow = img->width * k > boxW * 1.02f || img->height * k > boxH * 1.15f;
        if (!overflow || px <= std::max(6.0f, wanted * 0.4f)) break;
        px *= 0.88f;
    }
    if (!img) return;
    float fw = boxW > 0 ? img->width * k / boxW : 0, fh = boxH > 0 ? img->height * k / boxH : 0;
    AnchorFraction a = AnchorFraction::Of(alignment);
    // The anchor shares out the free space: with a.x = 0.5 and fw = 0.6 the label starts at 0.2. A
    // label wider than the box, fw = 1.2, starts at -0.1 and sticks out equally on both sides.
    float u0 = a.x * (1 - fw), v0 = a.y * (1 - fh);
    Quad q = boxW > 0 && boxH > 0 ? Sub(box, u0, v0, u0 + fw, v0 + fh) : box;
    if (boxW <= 0 || boxH <= 0) {
        // A box of no size: the label sits on the anchor point.
        Vector2 at = box.At(a.x, a.y);
        float w = img->width * k / scale, h = img->height * k / scale;
        q = Quad::Of({at.x - a.x * w, at.y - a.y * h, w, h});
    }
    dc.DrawLabel(img->texture, img->width, img->height, q, dc.LabelTint(color), {a.x, a.y});
    ++dc.Stats().texts;
}

void UiPainter::Draw(DrawContext& dc, Engine& engine, const SceneDrawables& scene) {
    auto* ui = engine.FindSystem<UiEventSystem>();
    // UI particles are drawn even when there is no event system; the item list is then empty and
    // the last call below draws them.
    if (!ui && scene.uiParticles.empty()) return;
    std::vector<UiDrawItem> items = ui ? ui->DrawList() : std::vector<UiDrawItem>{};
    // Lets an image find the button it is the target of; if two buttons share an image, the one
    // listed later counts.
    std::unordered_map<const Image*, const Button*> buttons;
    for (const Button* b : engine.FindObjectsOfType<Button>())
        if (const Image* target = b->TargetGraphic()) buttons[target] = b;

    // A copy of the list, because entries are set to null once drawn. This keeps an effect from
    // being drawn again when its canvas turns up in another stretch of items.
    std::vector<const ParticleEffect*> effects(scene.uiParticles.begin(), scene.uiParticles.end());
    auto drawEffectsOf = [&](const Canvas* canvas) {
        for (auto& e : effects) {
            // A null canvas matches whatever effects are still left.
            if (!e || (canvas && DrawingCanvas(e->GetObject()) != canvas)) continue;
            const SceneObject& o = e->GetObject();
            RectFrame frame = RectTransform::FrameOf(o);
            Vector2 at = frame.ToScreen(frame.rect.Center());
            if (const RectTransform* rt = o.GetComponent<RectTransform>())
                at = frame.ToScreen(Vector2{frame.rect.x + rt->pivot.x * frame.rect.width,
                                            frame.rect.y + rt->pivot.y * frame.rect.height});
            float unit = frame.scale.y;
            Vector3 origin = o.GetTransform().Position();
            for (const Particle& p : e->Particles()) {
                // A particle's offset from its object is scaled to screen units and laid out
                // around the object's pivot, or around the frame's centre without a RectTransform;
                // its depth is dropped.
                Vector3 d = (p.position - origin) * unit;
                dc.AddDot({at.x + d.x, at.y + d.y}, p.size * unit * 0.5f, p.color);
            }
            // The dots are sent out before the next item is drawn, which keeps the drawing order.
            dc.FlushDots();
            e = nullptr;
        }
    };

    for (std::size_t i = 0; i < items.size(); ++i) {
        const UiDrawItem& item = items[i];
        if (item.alpha > 0.002f) {
            Quad q = QuadOf(item);
            if (auto* image = dynamic_cast<const Image*>(item.graphic)) {
                auto b = buttons.find(image);
                Color c = image->color;
                c.a *= item.alpha;
                DrawImage(dc, *image, b != buttons.end() ? b->second : nullptr, c, q, UnitPixels(*item.object, dc));
            } else if (auto* text = dynamic_cast<const Text*>(item.graphic)) {
                Color c = text->color;
                c.a *= item.alpha;
                DrawLabel(dc, text->text, text->font, text->fontSize, text->alignment, c, q,
                          UnitPixels(*item.object, dc));
            } else if (auto* field = dynamic_cast<const NumberField*>(item.graphic)) {
                float unit = UnitPixels(*item.object, dc);
                // The background goes first so that the number lies on top of it; both use the
                // same quad and unit.
                if (!field->background.empty()) {
                    Color c = field->color;
                    c.a *= item.alpha;
                    DrawPicture(dc, field->background, false, c, q, unit, nullptr);
                }
                Color tc = field->textColor;
                tc.a *= item.alpha;
                DrawLabel(dc, field->text, field->font, field->fontSize, field->alignment, tc, q, unit);
            }
        }
        // This stands outside the alpha test, so a canvas whose last item is invisible still gets
        // its effects drawn.
        if (i + 1 == items.size() || items[i + 1].canvas != item.canvas) drawEffectsOf(item.canvas);
    }
    drawEffectsOf(nullptr);  // effects whose canvas drew nothing else
}

}  // namespace pelorin
