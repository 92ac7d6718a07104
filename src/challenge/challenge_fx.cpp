/*
 * Looks the template up by name and instantiates it in the current engine; either step can fail
 * and give null, so callers must check.
 */
#include "challenge/challenge_fx.h"

#include "platform/engine.h"

namespace pelorin {

SceneObject* ChallengeFx::Spawn(const std::string& name, Vector3 position) {
    Engine& engine = Engine::Current();
    const Template* tmpl = engine.GetServices().resources.LoadTemplate(name);
    if (!tmpl) return nullptr;
    SceneObject* object = engine.Instantiate(*tmpl, position);
    if (object) object->GetTransform().SetRotation(Quaternion::Identity());
    return object;
}

}  // namespace pelorin
