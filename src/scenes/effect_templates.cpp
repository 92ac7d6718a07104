/*
 * Makes templates for short effects and for reward pictures: each function returns a name and a
 * function that fills an empty root with sprites, text or particles. Firework and Sunshine pair a
 * sprite that pops and fades with a timed return to the pool. Because pooled objects are shown
 * again and again, their animation starts on enable and sets its start values afresh there, not
 * when the object is built.
 */
#include "scenes/effect_templates.h"

#include "flight/fx_coin.h"
#include "platform/render/animation_player.h"
#include "platform/render/particle_effect.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "pools_audio/pool_component.h"
#include "scenes/scene_factory.h"
#include "scenes/scene_layout.h"

namespace pelorin {

namespace {

using Order = SceneLayout::Order;
using PoolId = PoolEnums::PoolId;

constexpr Color kGold{1.0f, 0.84f, 0.22f, 1};

// Goes back to its pool by itself a while after it was shown.
void ReturnsAfter(SceneObject& root, PoolId pool, float seconds) {
    // The time must outlast the effect: Firework gives 0.6 for a 0.55 fade and 0.5 particles,
    // Sunshine 0.9 for a 0.85 fade.
    auto& back = root.AddComponent<PoolComponent>();
    back.poolID = pool;
    back.duration = seconds;
}

// A sprite that pops from `fromScale` to full size and fades out, each time it is shown.
void PopAndFade(SceneObject& object, SpriteRenderer& sprite, float fromScale, float popTime, float fadeTime,
                float spinDegrees) {
    auto& player = object.AddComponent<AnimationPlayer>();
    player.playOnEnable = true;
    // The clip's functions keep this pointer, so the sprite has to live as long as the player; the
    // callers put both on one object.
    SpriteRenderer* s = &sprite;
    player.AddClip({"Pop", fadeTime, false,
                    [s, fromScale, popTime, fadeTime, spinDegrees](SceneObject& o) {
                        Transform& node = o.GetTransform();
                        // A reused object may still carry tweens from its last showing, which
                        // would fight the new ones. The node and the sprite are separate tween
                        // targets, so each is killed on its own.
                        Tween::Kill(node);
                        Tween::Kill(s);
                        node.SetLocalScale(Vector3::One() * fromScale);
                        node.SetLocalEulerAngles({0, 0, 0});
                        // OutBack overshoots full size a little before settling.
                        Tween::Scale(node, 1.0f, popTime).SetEase(Ease::OutBack);
                        if (spinDegrees != 0) Tween::LocalRotate(node, {0, 0, spinDegrees}, fadeTime).SetEase(Ease::Linear);
                        s->color.a = 1;
                        // The fade starts together with the pop, but InQuad begins slowly: with a
                        // 0.3 pop and a 0.55 fade, the alpha is still about 0.7 when the pop ends.
                        Tween::Fade(s, [s] { return s->color; }, [s](Color c) { s->color = c; }, 0.0f, fadeTime)
                            .SetEase(Ease::InQuad);
                    },
                    [s](SceneObject& o) {
                        Tween::Kill(o.GetTransform());
                        Tween::Kill(s);
                    }});
}

ParticleEffect& Burst(SceneObject& object, int count, float speed, float size, Color colour) {
    auto& burst = object.AddComponent<ParticleEffect>();
    burst.burstCount = count;
    burst.speed = speed;
    burst.size = size;
    burst.lifetime = 0.5f;
    burst.duration = 0.5f;
    burst.endSizeScale = 0.3f;
    burst.startColor = colour;
    burst.gravity = 1.5f;
    burst.playOnEnable = true;
    // The cap equals the burst, so one burst fits whole.
    burst.maxParticles = count;
    return burst;
}

}  // namespace

Template EffectTemplates::RaiseGold() {
    return {"FxRaiseGold", [](SceneObject& root) {
                auto& coin = root.AddComponent<FXCoin>();
                // There is no ReturnsAfter here: FXCoin is given the pool id itself, along with
                // the text below.
                coin._PoolId = PoolId::FxRaiseGold;
                // The amount ends at the coin, both left of the end line: it rises near the
                // screen's right edge, so it grows leftwards, however long the number.
                SceneFactory::SpriteChild("Icon", &root, {0.17f, 0, 0}, "icon_coin", {0.32f, 0.32f}, Order::CoinText);
                // Right-aligned, the text ends at -0.02; the icon, 0.32 wide around 0.17, starts
                // at 0.01, which leaves a gap of 0.03.
                SceneObject* label = SceneFactory::Node("Amount", &root, {-0.02f, 0, 0});
                WorldText& amount = SceneFactory::WorldLabel(*label, "", 0.38f, Order::CoinText, kGold, TextAnchor::MiddleRight);
                // Dark brown ring: the gold reads on the grass, the runway and the sky alike.
                amount.outline = 0.09f;
                amount.outlineColor = {0.28f, 0.16f, 0.04f, 1};
                coin._TextCoins = &amount;
            }};
}

Template EffectTemplates::Firework() {
    return {"FxExplose_Firework", [](SceneObject& root) {
                ReturnsAfter(root, PoolId::FxExplose_Firework, 0.6f);
                SceneObject* flash = SceneFactory::Node("Flash", &root);
                auto& sprite = SceneFactory::Sprite(*flash, "fx_firework", {1.4f, 1.4f}, Order::Effect);
                PopAndFade(*flash, sprite, 0.3f, 0.3f, 0.55f, 0);
                Burst(root, 14, 2.5f, 0.14f, {1.0f, 0.9f, 0.5f, 1});
            }};
}

Template EffectTemplates::Sunshine() {
    return {"FxSunshine", [](SceneObject& root) {
                ReturnsAfter(root, PoolId::FxSunshine, 0.9f);
                // Behind the merged plane, over its cell.
                SceneObject* rays = SceneFactory::Node("Rays", &root, SceneLayout::PickOffset);
                auto& sprite = SceneFactory::Sprite(*rays, "fx_sunshine", {2.2f, 2.2f}, Order::PlaneOnCell - 1);
                PopAndFade(*rays, sprite, 0.4f, 0.3f, 0.85f, 90);
            }};
}

Template EffectTemplates::StarExp() {
    return {"FxStarExp", [](SceneObject& root) {
                SceneFactory::Sprite(root, "icon_star", {0.5f, 0.5f}, Order::FlyingReward);
                auto& trail = root.AddComponent<ParticleEffect>();
                trail.burstCount = 0;
                // At 30 a second and 0.3 seconds of life about nine particles are alive at once,
                // well under the cap of 16.
                trail.emissionRate = 30;
                trail.lifetime = 0.3f;
                trail.speed = 0.2f;
                trail.size = 0.14f;
                trail.endSizeScale = 0.2f;
                trail.looping = true;
                trail.startColor = {1.0f, 0.95f, 0.55f, 1};
                trail.maxParticles = 16;
            }};
}

// Only a picture: no movement, timer or particles are set up here, and the same holds for
// FlyingCoin.
Template EffectTemplates::FlyingDiamond() {
    return {"FxItem_Diamond", [](SceneObject& root) {
                SceneFactory::Sprite(root, "icon_diamond", {0.55f, 0.55f}, Order::FlyingReward);
            }};
}

Template EffectTemplates::FlyingCoin() {
    return {"FxItem_Coins", [](SceneObject& root) {
                SceneFactory::Sprite(root, "icon_coin", {0.55f, 0.55f}, Order::FlyingReward);
            }};
}

}  // namespace pelorin
