/*
 * Combines the groups on an object and its ancestors by walking up the parents at each query.
 * Alphas multiply, while a single refusing group is enough to refuse hits or interaction; with no
 * group the answers are 1 and true.
 */
#include "platform/ui/group_opacity.h"

#include "platform/math.h"
#include "platform/scene_object.h"

namespace pelorin {

namespace {
template <class F>
void ForEachGroup(const SceneObject& object, F f) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (GroupOpacity* g : o->GetComponents<GroupOpacity>())
            if (g->Enabled()) f(*g);
}
}  // namespace

float GroupOpacity::EffectiveAlpha(const SceneObject& object) {
    float a = 1;
    // Each alpha is clamped before multiplying, so 0.5 and 2 give 0.5, not 1.
    ForEachGroup(object, [&](const GroupOpacity& g) { a *= Clamp01(g.alpha); });
    return a;
}

bool GroupOpacity::AllowsInteraction(const SceneObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const GroupOpacity& g) { ok = ok && g.interactable; });
    return ok;
}

bool GroupOpacity::AllowsHits(const SceneObject& object) {
    bool ok = true;
    ForEachGroup(object, [&](const GroupOpacity& g) { ok = ok && g.blocksHits; });
    return ok;
}

}  // namespace pelorin
