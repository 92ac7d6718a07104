/*
 * Start shifts the projectile once by a random offset of up to pianli in x and y, Update moves it
 * by speed, and the trigger handler ends it on a tagged obstacle.
 */
#include "challenge/bullet.h"

#include "challenge/challenge_fx.h"
#include "challenge/zhangai_destroy.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace pelorin {

void bullet::Start() {
    Random& random = GetObject().GetEngine().GetServices().random;
    float x = random.Range(-pianli, pianli), y = random.Range(-pianli, pianli);
    GetTransform().Translate({x, y, 0});
}

void bullet::Update() { GetTransform().Translate(GetTransform().Forward() * (speed * Time::deltaTime())); }

void bullet::OnTriggerEnter(Collider& other) {
    SceneObject& hit = other.GetObject();
    bool breakable = hit.CompareTag("zhangaiDestroy");
    if (!breakable && !hit.CompareTag("zhangai")) return;
    // Damage needs the component as well as the tag, but the tag alone is enough to end the
    // projectile.
    if (breakable)
        if (zhangaiDestroy* target = hit.GetComponent<zhangaiDestroy>()) target->hit();
    if (SceneObject* fx = ChallengeFx::Spawn("FX/Object_hit", GetTransform().Position()))
        fx->GetTransform().Translate({0, 0, -0.5f});
    Destroy(&GetObject());
}

}  // namespace pelorin
