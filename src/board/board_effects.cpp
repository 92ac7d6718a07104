/*
 * Plays the board's animations and tells the caller through callbacks when they end. Shakes and
 * bursts work on parts set in the scene and do nothing for a part that is absent. Node tweens
 * first complete what still runs on the same transform, so an earlier callback fires before the
 * new tween begins. Stars and sunshine come from pools, and the stars go back to theirs on
 * landing.
 */
#include "board/board_effects.h"

#include "board/i_fx_coin.h"
#include "board/i_reward_effects.h"
#include "core/contains.h"
#include "core/durations.h"
#include "platform/render/animation_player.h"
#include "platform/render/particle_effect.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_extension.h"

namespace pelorin {

namespace {

constexpr float kMergeSpread = 1.0f;  // how far the two planes part before they meet

}  // namespace

void BoardEffects::ShakeEndLine() {
    SceneObject* endLine = _TransformEndLine.Get();
    if (!endLine) return;
    if (AnimationPlayer* animation = _AnimationEndLine.Get()) {
        if (animation->IsPlaying()) animation->Stop();
        animation->Play();
        return;
    }
    Transform& node = endLine->GetTransform();
    // With no animation set, the node itself is shaken. Resetting the scale and dropping the
    // running tween keeps a shake that was cut short from leaving its distorted scale as the next
    // starting point.
    node.SetLocalScale(Vector3::One());
    Tween::Kill(node);
    Tween::ShakeScale(node, Durations::DurationShakeScale, Contains::ShakeScale, 10, 90, true);
}

void BoardEffects::ShakeCoins() {
    if (AnimationPlayer* animation = _AnimationCoin.Get()) {
        animation->Stop();
        animation->Play();
    }
}

void BoardEffects::FxExploseGold() {
    if (ParticleEffect* burst = _FxExploseGold.Get()) burst->Play();
}

void BoardEffects::FxDisplayGold(Vector3 position, const std::string& value) {
    SceneObject* text = PoolExtension::GetPool(PoolEnums::PoolId::FxRaiseGold, true);
    if (!text) return;
    if (IFxCoin* coin = text->GetComponent<IFxCoin>()) coin->Enable(position, value);
}

void BoardEffects::FxMoveNode(Vector3 position, Transform& tf1, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    auto move = Tween::Move(tf1, position, Durations::DurationMoving);
    if (OnCompleted) move.OnComplete(std::move(OnCompleted));
}

void BoardEffects::FxPutNode(Transform& tf1, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    tf1.SetLocalScale(Vector3::One() * 1.3f);
    // OutBack overshoots its target, so the node shrinks from 1.3 to slightly under 1 before it
    // settles at 1.
    auto scale = Tween::Scale(tf1, 1.0f, 0.25f).SetEase(Ease::OutBack);
    if (OnCompleted) scale.OnComplete(std::move(OnCompleted));
}

void BoardEffects::FxAppear(Transform& tf, std::function<void()> OnCompleted) {
    Tween::Complete(tf);
    tf.SetLocalScale(Vector3::Zero());
    auto scale = Tween::Scale(tf, 1.0f, 0.25f).SetEase(Ease::OutBack);
    if (OnCompleted) scale.OnComplete(std::move(OnCompleted));
}

void BoardEffects::FxMergeTwo(Vector3 position, Transform& tf1, Transform& tf2, std::function<void()> OnCompleted) {
    Tween::Complete(tf1);
    Tween::Complete(tf2);
    tf1.SetPosition(position);
    tf2.SetPosition(position);
    float d = Durations::DurationMovingMerge;
    Transform* first = &tf1;
    Transform* second = &tf2;
    // With position.x at 2 the first node goes to 1 and the second to 3, then both return to 2.
    // Each way takes d, so the whole merge lasts twice d.
    Tween::MoveX(tf1, position.x - kMergeSpread, d).OnComplete([first, x = position.x, d] {
        Tween::MoveX(*first, x, d);
    });
    Tween::MoveX(tf2, position.x + kMergeSpread, d).OnComplete([second, x = position.x, d, OnCompleted] {
        auto back = Tween::MoveX(*second, x, d);
        if (OnCompleted) back.OnComplete(OnCompleted);
    });
}

void BoardEffects::FxStarsExp(Vector3 start_position, Vector3 end_position, std::function<void()> OnCompleted) {
    SceneObject* stars = PoolExtension::GetPool(PoolEnums::PoolId::FxStarExp, false);
    if (!stars) {
        // With no star to fly, the callback runs at once, so that whatever the caller has waiting
        // on the landing still happens.
        if (OnCompleted) OnCompleted();
        return;
    }
    // Placed before it is switched on, so that it does not show for a moment where it was last
    // used.
    stars->GetTransform().SetPosition(start_position);
    stars->SetActive(true);
    Ref<SceneObject> effect(stars);
    Tween::Move(stars->GetTransform(), end_position, Durations::DurationMovingUpFx)
        .OnComplete([effect, end_position, OnCompleted] {
            if (OnCompleted) OnCompleted();
            // The Ref is asked again on landing because the star object may be gone by then; the
            // callback and the firework do not depend on it.
            if (SceneObject* e = effect.Get()) PoolExtension::SetPool(PoolEnums::PoolId::FxStarExp, e);
            if (IRewardEffects* effects = IRewardEffects::Find()) effects->InstanceFxFireWork(end_position);
        });
}

void BoardEffects::FXSunshine(Vector3 position) {
    SceneObject* sunshine = PoolExtension::GetPool(PoolEnums::PoolId::FxSunshine, false);
    if (!sunshine) return;
    sunshine->GetTransform().SetPosition(position);
    sunshine->SetActive(true);
}

}  // namespace pelorin
