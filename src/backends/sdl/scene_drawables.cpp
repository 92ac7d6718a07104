/*
 * Sorts the components of active objects into one list per kind in a single pass, leaving out
 * disabled ones and those with nothing to show, such as empty text, a clear colour or a line of
 * one point. The lists hold plain pointers, so they are good only while the engine keeps those
 * components alive. Within a list the engine's object order is kept.
 */
#include "backends/sdl/scene_drawables.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"
#include "platform/ui/canvas.h"

namespace pelorin {

SceneDrawables SceneDrawables::Collect(const Engine& engine) {
    SceneDrawables d;
    for (const auto& object : engine.Objects()) {
        if (object->IsDestroyed() || object->Components().empty() || !object->ActiveInHierarchy()) continue;
        for (const auto& c : object->Components()) {
            Component* comp = c.get();
            if (comp->IsDestroyed() || !comp->Enabled()) continue;
            // The first type that matches takes the component, so it lands in one list at most.
            if (auto* s = dynamic_cast<SpriteRenderer*>(comp)) {
                if (!s->sprite.empty() && s->color.a > 0) d.sprites.push_back(s);
            } else if (auto* t = dynamic_cast<WorldText*>(comp)) {
                if (!t->text.empty() && t->color.a > 0) d.texts.push_back(t);
            } else if (auto* p = dynamic_cast<ParticleEffect*>(comp)) {
                // An effect with no particles is dropped before the search for a canvas.
                if (p->Particles().empty()) continue;
                (object->GetComponentInParent<Canvas>() ? d.uiParticles : d.worldParticles).push_back(p);
            } else if (auto* l = dynamic_cast<LineRenderer*>(comp)) {
                if (l->points.size() >= 2 && l->color.a > 0) d.lines.push_back(l);
            } else if (auto* m = dynamic_cast<MeshRenderer*>(comp)) {
                if (m->mesh && !m->mesh->triangles.empty()) d.meshes.push_back(m);
            } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
                d.cameras.push_back(cam);
            }
        }
    }
    return d;
}

}  // namespace pelorin
