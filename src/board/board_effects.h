#pragma once
// What the board shows but never decides: the moves, pops and merges of its nodes, the stars of a
// merge, and the end-line and coin shakes of a finished lap. Each animation first finishes
// whatever still runs on its nodes, firing their completions.
#include <functional>
#include <string>

#include "platform/math.h"
#include "platform/ref.h"

namespace pelorin {

class AnimationPlayer;
class ParticleEffect;
class SceneObject;
class Transform;

class BoardEffects {
public:
    // Set in the scene; all may be absent.
    Ref<SceneObject> _TransformEndLine;      // where a finished lap pays
    Ref<AnimationPlayer> _AnimationEndLine;
    Ref<AnimationPlayer> _AnimationCoin;
    Ref<ParticleEffect> _FxExploseGold;

    // A finished lap.
    void ShakeEndLine();
    void ShakeCoins();
    void FxExploseGold();
    static void FxDisplayGold(Vector3 position, const std::string& value);

    static void FxMoveNode(Vector3 position, Transform& tf1, std::function<void()> OnCompleted);
    static void FxPutNode(Transform& tf1, std::function<void()> OnCompleted);
    static void FxAppear(Transform& tf, std::function<void()> OnCompleted);
    // Both nodes part from `position` and meet again; `OnCompleted` when the second is back.
    static void FxMergeTwo(Vector3 position, Transform& tf1, Transform& tf2, std::function<void()> OnCompleted);
    static void FxStarsExp(Vector3 start_position, Vector3 end_position, std::function<void()> OnCompleted);
    static void FXSunshine(Vector3 position);
};

}  // namespace pelorin
