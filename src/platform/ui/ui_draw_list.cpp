/*
 * Flattens the active interface into a list of graphics ordered from back to front. Build picks
 * the canvases that draw on their own, sorts them, and has a Walker go depth first through the
 * tree of each, adding an object's graphics before those of its children. Frame, alpha and hits
 * are passed by value, so a group affects its own subtree and not its siblings. The items hold raw
 * pointers into the scene, so the list must not outlive those objects.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group_opacity.h"
#include "platform/ui/rect_transform.h"

namespace pelorin {

namespace {

struct Walker {
    Canvas* canvas;
    std::vector<UiDrawItem>& out;

    // isRoot marks the object the walk starts from. The frame passed in already includes that
    // object's layout, so it is not applied again.
    void Visit(SceneObject& o, RectFrame frame, float alpha, bool hits, bool isRoot) {
        if (o.IsDestroyed() || !o.ActiveSelf()) return;
        // Kind bits, not casts: this runs for every interface object.
        constexpr std::uint32_t kLayout = ComponentKind::Canvas | ComponentKind::RectTransform |
                                          ComponentKind::GroupOpacity | ComponentKind::Graphic;
        if (!(o.ComponentKinds() & kLayout)) {  // nothing here changes its children's frames
            for (SceneObject* child : o.GetTransform().Children()) Visit(*child, frame, alpha, hits, false);
            return;
        }
        const RectTransform* rt = o.GetComponent<RectTransform>();
        if (!isRoot) {
            // A nested canvas with overrideSorting is a root of its own in Build, so entering it
            // here would draw it twice. One without it is walked as part of this canvas.
            if (Canvas* c = o.GetComponent<Canvas>(); c && c->overrideSorting) return;  // draws on its own
            if (rt) frame = frame.Child(*rt);
        }
        // Groups are read in a pass before the graphics, so a group also affects graphics on its
        // own object, whatever the order of the components.
        for (auto& c : o.Components())
            if ((c->Kinds() & ComponentKind::GroupOpacity) && !c->IsDestroyed()) {
                auto* g = static_cast<GroupOpacity*>(c.get());
                if (g->Enabled()) {
                    alpha *= Clamp01(g->alpha);
                    hits = hits && g->blocksHits;
                }
            }
        // Below the root, a graphic without a RectTransform has no rectangle and is not drawn,
        // though its children are still visited.
        if (isRoot || rt) {
            const Rect screen = frame.ScreenRect();
            for (auto& c : o.Components())
                if ((c->Kinds() & ComponentKind::Graphic) && !c->IsDestroyed()) {
                    auto* g = static_cast<Graphic*>(c.get());
                    if (g->Enabled()) out.push_back({g, &o, canvas, screen, alpha, hits && g->raycastTarget});
                }
        }
        for (SceneObject* child : o.GetTransform().Children()) Visit(*child, frame, alpha, hits, false);
    }
};

}  // namespace

std::vector<UiDrawItem> UiDrawList::Build(const std::vector<Canvas*>& canvases) {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c && c->IsActiveAndEnabled() && c->DrawsOnItsOwn()) roots.push_back(c);
    // The instance id settles equal sorting orders, so the result does not depend on the order of
    // the input.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceId() < b->GetInstanceId();
    });
    std::vector<UiDrawItem> out;
    for (Canvas* c : roots) {
        SceneObject& o = c->GetObject();
        Walker w{c, out};
        if (c->IsRoot()) {
            w.Visit(o, c->RootFrame(), 1, true, true);
        } else {
            // A nested canvas keeps its place in the layout and the groups above it.
            SceneObject* parent = o.Parent();
            // Starts from the parent because Visit applies the groups on the canvas object itself.
            // Counting them here as well would turn an alpha of 0.5 into 0.25.
            float alpha = parent ? GroupOpacity::EffectiveAlpha(*parent) : 1;
            bool hits = !parent || GroupOpacity::AllowsHits(*parent);
            w.Visit(o, RectTransform::FrameOf(o), alpha, hits, true);
        }
    }
    return out;
}

}  // namespace pelorin
