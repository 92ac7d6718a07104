#pragma once
// One running tween as the manager sees it: settings, clock, callbacks, target. Each kind of tween
// derives from it and says how to read its start and how to put its target at an eased fraction.
// Engine-internal: game code holds a TweenHandle.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/object.h"
#include "platform/tween/ease.h"

namespace pelorin {

class TweenCore {
public:
    explicit TweenCore(double duration) : duration(duration > 0 ? duration : 0) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Reads the start values; runs once, when the delay is over (or on a jump before it).
    virtual void Begin() {}
    // Puts the target at eased fraction `t` of a loop (0..1, beyond for overshooting eases).
    virtual void Apply(float t) = 0;
    // False once something the tween drives, besides its target object, has gone.
    virtual bool DependenciesAlive() const { return true; }
    // Path tweens: the fraction of a loop at which waypoint `index` is passed; others: -1.
    virtual float WaypointFraction(int index) const { return -1; }

    // The object whose members the tween writes: once it is destroyed the tween stops. It is
    // also the target, unless another one is set.
    void Drive(const Object& object) {
        drivenLife = object.LifeToken();
        drives = true;
        SetTarget(&object);
    }
    void SetTarget(const Object* object) {
        target = object;
        targetLife = object ? object->LifeToken() : std::weak_ptr<const void>{};
    }
    bool TargetAlive() const {
        return (!drives || !drivenLife.expired()) && (!target || !targetLife.expired());
    }

    // Settings.
    double duration;
    double delay = 0;  // what is left of it
    int loops = 1;     // plays in all; -1 for ever
    float timeScale = 1;
    Ease ease = kDefaultEase;
    bool unscaled = false;
    int id = 0;
    const Object* target = nullptr;  // identity only: never followed once its life token expired
    std::weak_ptr<const void> targetLife, drivenLife;
    bool drives = false;
    std::function<void()> onComplete, onLoop, onUpdate;

    // Clock.
    double position = 0;  // seconds into the current loop
    int completedLoops = 0;
    bool started = false, playing = true, alive = true, finishing = false;
    std::int64_t freshFrame = -1;  // the frame it was made in: it does not advance in that frame
};

}  // namespace pelorin
