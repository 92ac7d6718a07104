/*
 * Turns each static helper into a concrete TweenCore, gives its ownership to the current engine's
 * TweenManager and returns the weak handle that Add makes. Starting a tween goes through
 * TweenManager::Get; the calls that stop or query tweens go through Find and answer 0 or false
 * when there is no manager. Nothing is played here: the manager's per-frame pass later runs Begin
 * once and then Apply with eased fractions. Settings chained straight onto the returned handle
 * therefore land before the first step.
 */
#include "platform/tween/tween.h"

#include <cstdint>
#include <memory>

#include "platform/engine.h"
#include "platform/tween/color_tween.h"
#include "platform/tween/float_tween.h"
#include "platform/tween/path_tween.h"
#include "platform/tween/rotation_tween.h"
#include "platform/tween/shake_tween.h"
#include "platform/tween/time_scale_tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/vector_tween.h"

namespace pelorin {

namespace {

// `axes` selects the components to write, so the single-axis callers fill the rest of `to` with
// zeros that go unused: MoveX(t, 5, 1) passes {5, 0, 0} with kX and leaves y and z as they are.
TweenHandle MakeVector(Transform& t, TransformProperty p, Vector3 to, unsigned axes, float duration) {
    return TweenManager::Get().Add(std::make_unique<VectorTween>(t, p, to, axes, duration));
}

// The random source comes from the manager's own engine and is drawn from as the tween is made, so
// the order in which shakes are created matters to a repeatable run.
TweenHandle Shake(Transform& t, ShakeProperty p, float duration, Vector3 strength, int vibrato,
                  float randomness, bool fadeOut) {
    TweenManager& m = TweenManager::Get();
    return m.Add(std::make_unique<ShakeTween>(t, p, duration, strength, vibrato, randomness, fadeOut,
                                              m.GetEngine().GetServices().random));
}

// Drive has to run before the core is moved into the manager. With a null target the tween is tied
// to no object's life: it runs until it ends or is killed through its handle, its id or KillAll,
// as Kill(target) ignores null.
TweenHandle WithTarget(std::unique_ptr<TweenCore> core, const Object* target) {
    if (target) core->Drive(*target);
    return TweenManager::Get().Add(std::move(core));
}

}  // namespace

TweenHandle Tween::Move(Transform& t, Vector3 to, float d) {
    return MakeVector(t, TransformProperty::Position, to, VectorTween::kAll, d);
}
TweenHandle Tween::MoveX(Transform& t, float x, float d) {
    return MakeVector(t, TransformProperty::Position, {x, 0, 0}, VectorTween::kX, d);
}
TweenHandle Tween::MoveY(Transform& t, float y, float d) {
    return MakeVector(t, TransformProperty::Position, {0, y, 0}, VectorTween::kY, d);
}
TweenHandle Tween::MoveZ(Transform& t, float z, float d) {
    return MakeVector(t, TransformProperty::Position, {0, 0, z}, VectorTween::kZ, d);
}
TweenHandle Tween::LocalMove(Transform& t, Vector3 to, float d) {
    return MakeVector(t, TransformProperty::LocalPosition, to, VectorTween::kAll, d);
}
TweenHandle Tween::LocalMoveX(Transform& t, float x, float d) {
    return MakeVector(t, TransformProperty::LocalPosition, {x, 0, 0}, VectorTween::kX, d);
}
TweenHandle Tween::LocalMoveY(Transform& t, float y, float d) {
    return MakeVector(t, TransformProperty::LocalPosition, {0, y, 0}, VectorTween::kY, d);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float z, float d) {
    return MakeVector(t, TransformProperty::LocalPosition, {0, 0, z}, VectorTween::kZ, d);
}
// One number becomes all three axes: 1.3 gives {1.3, 1.3, 1.3}.
TweenHandle Tween::Scale(Transform& t, float uniform, float d) {
    return MakeVector(t, TransformProperty::Scale, Vector3::One() * uniform, VectorTween::kAll, d);
}
TweenHandle Tween::Scale(Transform& t, Vector3 to, float d) {
    return MakeVector(t, TransformProperty::Scale, to, VectorTween::kAll, d);
}
TweenHandle Tween::ScaleX(Transform& t, float x, float d) {
    return MakeVector(t, TransformProperty::Scale, {x, 0, 0}, VectorTween::kX, d);
}
TweenHandle Tween::ScaleY(Transform& t, float y, float d) {
    return MakeVector(t, TransformProperty::Scale, {0, y, 0}, VectorTween::kY, d);
}
TweenHandle Tween::ScaleZ(Transform& t, float z, float d) {
    return MakeVector(t, TransformProperty::Scale, {0, 0, z}, VectorTween::kZ, d);
}

// The flag chooses the space: false for world here, true for local in LocalRotate.
TweenHandle Tween::Rotate(Transform& t, Vector3 euler, float d) {
    return TweenManager::Get().Add(std::make_unique<RotationTween>(t, euler, false, d));
}
TweenHandle Tween::LocalRotate(Transform& t, Vector3 euler, float d) {
    return TweenManager::Get().Add(std::make_unique<RotationTween>(t, euler, true, d));
}

TweenHandle Tween::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Shake(t, ShakeProperty::Position, d, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Shake(t, ShakeProperty::Position, d, Vector3::One() * strength, vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Shake(t, ShakeProperty::Scale, d, strength, vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeScale(Transform& t, float d, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Shake(t, ShakeProperty::Scale, d, Vector3::One() * strength, vibrato, randomness, fadeOut);
}

TweenHandle Tween::Path(Transform& t, std::vector<Vector3> points, float d, const PathOptions& options) {
    return TweenManager::Get().Add(std::make_unique<PathTween>(t, std::move(points), d, options));
}

TweenHandle Tween::Float(const Object* target, std::function<float()> getter,
                         std::function<void(float)> setter, float to, float d) {
    return WithTarget(std::make_unique<FloatTween>(std::move(getter), std::move(setter), to, d), target);
}
// With no getter the tween runs from `from` whatever the current value is, so the first write may
// jump.
TweenHandle Tween::Float(const Object* target, float from, float to, float d,
                         std::function<void(float)> setter) {
    return WithTarget(std::make_unique<FloatTween>(from, to, d, std::move(setter)), target);
}
TweenHandle Tween::ColorTo(const Object* target, std::function<Color()> getter,
                           std::function<void(Color)> setter, Color to, float d) {
    return WithTarget(std::make_unique<ColorTween>(std::move(getter), std::move(setter), to, false, d),
                      target);
}
// The black in Color{0, 0, 0, alpha} is filler: the true flag limits the change to alpha, where
// ColorTo passes false.
TweenHandle Tween::Fade(const Object* target, std::function<Color()> getter,
                        std::function<void(Color)> setter, float alpha, float d) {
    return WithTarget(std::make_unique<ColorTween>(std::move(getter), std::move(setter),
                                                   Color{0, 0, 0, alpha}, true, d),
                      target);
}

// Only the index and generation go into the new tween, not the handle's serial, so the handle must
// be resolved here. Otherwise slot 3, generation 0 of another engine's manager could match an
// unrelated tween in this one.
TweenHandle Tween::TimeScale(const TweenHandle& tween, float to, float d) {
    TweenManager& m = TweenManager::Get();
    // A handle to nothing (or to another engine's tween) makes a tween that stops at once.
    std::uint32_t index = m.Resolve(tween) ? TweenManager::IndexOf(tween) : UINT32_MAX;
    // UINT32_MAX lies past the end of the slots, so the lookup gives null, DependenciesAlive is
    // false and the first Step drops the tween before Begin. No target is set, so Kill(target)
    // does not match the ramp itself; it stops once the tween it drives is gone.
    return m.Add(std::make_unique<TimeScaleTween>(m, index, TweenManager::GenerationOf(tween), to, d));
}
// `to` is kept and called in Begin, possibly after a delay, so whatever it captures by reference
// must still exist then.
TweenHandle Tween::TimeScale(const TweenHandle& tween, std::function<float()> to, float d) {
    TweenManager& m = TweenManager::Get();
    std::uint32_t index = m.Resolve(tween) ? TweenManager::IndexOf(tween) : UINT32_MAX;
    return m.Add(std::make_unique<TimeScaleTween>(m, index, TweenManager::GenerationOf(tween), std::move(to), d));
}

// Uses Find because there may be no current engine; nothing can be matched then and the count is
// 0.
int Tween::Kill(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Kill(target, complete) : 0;
}
// Matching is by object identity. This finds tweens whose target is the transform's scene object;
// a Fade started on a component has that component as its target and needs its own Kill.
int Tween::Kill(const Transform& t, bool complete) { return Kill(&t.GetObject(), complete); }
int Tween::Complete(const Object* target, bool withCallbacks) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Complete(target, withCallbacks) : 0;
}
int Tween::Complete(const Transform& t, bool withCallbacks) { return Complete(&t.GetObject(), withCallbacks); }
// Tweens start with id 0, so passing 0 matches those that were never given an id.
int Tween::KillById(int id, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillById(id, complete) : 0;
}
int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillAll(complete) : 0;
}
// Paused and delayed tweens count too; a null target gives false.
bool Tween::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->IsTweening(target);
}
bool Tween::IsTweening(const Transform& t) { return IsTweening(&t.GetObject()); }

}  // namespace pelorin
