#pragma once
// Tweens, as game code starts them:
//
//   Tween::Complete(node);                                   // finish what runs on it first
//   node.SetLocalScale(Vector3::One() * 1.3f);
//   Tween::Scale(node, 1.0f, 0.25f).SetEase(Ease::OutBack).OnComplete(done);
//
//   auto lap = Tween::Path(node, markers, lapTime, {.closed = true, .subdivisions = 20,
//                                                   .orientToPath = true})
//                  .SetEase(Ease::Linear).SetLoops(-1).OnLoop(payLap);
//   lap.SetTimeScale(0);
//   Tween::TimeScale(lap, 1.0f, 0.25f).SetEase(Ease::Linear);
//   lap.GoToWaypoint(marker);
//
// Every helper returns a weak TweenHandle. Transform tweens target the transform's scene object;
// the value tweens target the object passed in (whose members the getter and setter reach: the
// tween stops silently once that object is destroyed). Kill(target) and Complete(target) act on
// every tween of a target. Durations are in seconds; the default ease is out-quad.
#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/tween/path_options.h"
#include "platform/tween/tween_handle.h"

namespace pelorin {

class Transform;

class Tween {
public:
    // Moves in world space; the axis forms leave the other axes alone.
    static TweenHandle Move(Transform& transform, Vector3 to, float duration);
    static TweenHandle MoveX(Transform& transform, float x, float duration);
    static TweenHandle MoveY(Transform& transform, float y, float duration);
    static TweenHandle MoveZ(Transform& transform, float z, float duration);
    // Moves in the parent's space.
    static TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float x, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float y, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float z, float duration);
    // Local scale.
    static TweenHandle Scale(Transform& transform, float uniform, float duration);
    static TweenHandle Scale(Transform& transform, Vector3 to, float duration);
    static TweenHandle ScaleX(Transform& transform, float x, float duration);
    static TweenHandle ScaleY(Transform& transform, float y, float duration);
    static TweenHandle ScaleZ(Transform& transform, float z, float duration);
    // Turns to Euler angles in degrees (world or local), the short way round.
    static TweenHandle Rotate(Transform& transform, Vector3 euler, float duration);
    static TweenHandle LocalRotate(Transform& transform, Vector3 euler, float duration);

    // Shakes the local position or scale and puts it back at the end; `vibrato` offsets,
    // `randomness` in degrees (0..180), shrinking to nothing when `fadeOut`.
    static TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& transform, float duration, float strength,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& transform, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakeScale(Transform& transform, float duration, float strength,
                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // Along a Catmull-Rom path through `points`, starting at the first.
    static TweenHandle Path(Transform& transform, std::vector<Vector3> points, float duration,
                            const PathOptions& options = {});

    // A float through a setter: opacity, fill fraction, volume. `target` may be null.
    static TweenHandle Float(const Object* target, std::function<float()> getter,
                             std::function<void(float)> setter, float to, float duration);
    static TweenHandle Float(const Object* target, float from, float to, float duration,
                             std::function<void(float)> setter);
    // A colour through a getter and a setter; Fade changes the alpha only.
    static TweenHandle ColorTo(const Object* target, std::function<Color()> getter,
                               std::function<void(Color)> setter, Color to, float duration);
    static TweenHandle Fade(const Object* target, std::function<Color()> getter,
                            std::function<void(Color)> setter, float alpha, float duration);

    // The same with member functions of the target, so a component plugs in with one line:
    //   Tween::Fade(sprite, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, 0.0f, 0.35f);
    template <std::derived_from<Object> C, class G, class S>
    static TweenHandle Float(C& target, G getter, S setter, float to, float duration) {
        return Float(&target, Bind<float>(target, getter), BindSetter<float>(target, setter), to, duration);
    }
    template <std::derived_from<Object> C, class G, class S>
    static TweenHandle ColorTo(C& target, G getter, S setter, Color to, float duration) {
        return ColorTo(&target, Bind<Color>(target, getter), BindSetter<Color>(target, setter), to, duration);
    }
    template <std::derived_from<Object> C, class G, class S>
    static TweenHandle Fade(C& target, G getter, S setter, float alpha, float duration) {
        return Fade(&target, Bind<Color>(target, getter), BindSetter<Color>(target, setter), alpha, duration);
    }

    // A tween's own time scale; stops when that tween ends.
    static TweenHandle TimeScale(const TweenHandle& tween, float to, float duration);
    // The same with an end read when it begins: a delayed ramp meets the value of that moment.
    static TweenHandle TimeScale(const TweenHandle& tween, std::function<float()> to, float duration);

    // Every tween of a target; safe with a target that has been destroyed. Return how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform& transform, bool complete = false);
    static int Complete(const Object* target, bool withCallbacks = true);
    static int Complete(const Transform& transform, bool withCallbacks = true);
    static int KillById(int id, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const Transform& transform);

private:
    template <class V, class C, class G>
    static std::function<V()> Bind(C& target, G getter) {
        if constexpr (std::is_member_pointer_v<G>)
            return [&target, getter] { return static_cast<V>(std::invoke(getter, target)); };
        else
            return std::function<V()>(std::move(getter));
    }
    template <class V, class C, class S>
    static std::function<void(V)> BindSetter(C& target, S setter) {
        if constexpr (std::is_member_pointer_v<S>)
            return [&target, setter](V v) { std::invoke(setter, target, v); };
        else
            return std::function<void(V)>(std::move(setter));
    }
};

}  // namespace pelorin
