#include <gtest/gtest.h>

#include <cstring>

#include "platform/engine.h"
#include "platform/render/particle_effect.h"
#include "testkit/test_world.h"

namespace pelorin {
namespace {

ParticleEffect& MakeEffect(Vector3 at) {
    ParticleEffect* fx = nullptr;
    Engine::Current().Build([&] {
        SceneObject* o = SceneObject::Create("Fx");
        o->GetTransform().SetPosition(at);
        fx = &o->AddComponent<ParticleEffect>();
        fx->playOnEnable = false;
    });
    return *fx;
}

TEST(RenderParticles, BurstLivesFadesAndEnds) {
    testing::TestWorld world;
    ParticleEffect& fx = MakeEffect({1, 2, 0});
    fx.burstCount = 12;
    fx.lifetime = 0.5f;
    fx.speed = 4;
    fx.duration = 0.1f;
    fx.startColor = {1, 0.8f, 0, 1};
    fx.endSizeScale = 0;
    EXPECT_FALSE(fx.IsPlaying());

    fx.Play();
    ASSERT_EQ(fx.Particles().size(), 12u);
    EXPECT_TRUE(fx.IsPlaying());
    for (const Particle& p : fx.Particles()) EXPECT_EQ(p.position, (Vector3{1, 2, 0}));

    world.Step(15);  // a quarter of a second: halfway through their lives
    ASSERT_EQ(fx.Particles().size(), 12u);
    for (const Particle& p : fx.Particles()) {
        EXPECT_NEAR(Vector3::Distance(p.position, {1, 2, 0}), 1.0f, 1e-3f);  // 4 units/s outwards
        EXPECT_NEAR(p.position.z, 0, 1e-6f);                                   // in the board's plane
        EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
        EXPECT_NEAR(p.size, fx.size * 0.5f, 1e-4f);
    }
    EXPECT_TRUE(fx.IsPlaying());  // emission is over, the particles live on

    world.Step(16);
    EXPECT_TRUE(fx.Particles().empty());
    EXPECT_FALSE(fx.IsPlaying());

    // A fresh play bursts again; playing while playing adds another burst.
    fx.Play();
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 24u);
    fx.GetObject().SetActive(false);
    EXPECT_TRUE(fx.Particles().empty());
}

TEST(RenderParticles, SameSettingsGiveTheSameParticles) {
    testing::TestWorld world;
    ParticleEffect& a = MakeEffect({});
    ParticleEffect& b = MakeEffect({});
    ParticleEffect& weightless = MakeEffect({});
    for (ParticleEffect* fx : {&a, &b, &weightless}) {
        fx->shape = EmitShape::Sphere;
        fx->gravity = fx == &weightless ? 0 : 9.8f;
        fx->radius = 0.3f;
        fx->seed = 7;
        fx->Play();
    }
    world.Step(10);
    ASSERT_EQ(a.Particles().size(), 10u);
    ASSERT_EQ(b.Particles().size(), 10u);
    ASSERT_EQ(weightless.Particles().size(), 10u);
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        // Same paths but for gravity, which has slowed the climb by g * t.
        EXPECT_NEAR(weightless.Particles()[i].velocity.y - a.Particles()[i].velocity.y, 9.8f * 10 / 60, 1e-3f);
        EXPECT_LT(a.Particles()[i].position.y, weightless.Particles()[i].position.y);
        EXPECT_EQ(a.Particles()[i].position.x, weightless.Particles()[i].position.x);
    }
}

TEST(RenderParticles, SizeAndFadeFollowEachParticlesOwnAgeWhenRead) {
    testing::TestWorld world;
    ParticleEffect& fx = MakeEffect({});
    fx.burstCount = 3;
    fx.emissionRate = 30;  // new ones among old ones
    fx.lifetime = 1;
    fx.endSizeScale = 3;
    fx.duration = 5;
    fx.startColor = {1, 1, 1, 0.8f};
    fx.Play();
    world.Step(20);
    fx.Simulate(0);  // a step of nothing ages nothing
    fx.Emit(2);      // not yet stepped: as emitted
    const auto& all = fx.Particles();
    ASSERT_GT(all.size(), 10u);
    bool sawFresh = false, sawOld = false;
    for (const Particle& p : all) {
        float life = p.age / p.lifetime;
        EXPECT_FLOAT_EQ(p.size, fx.size * (1 + 2 * life)) << "age " << p.age;
        EXPECT_FLOAT_EQ(p.color.a, 0.8f * (1 - life)) << "age " << p.age;
        (p.age == 0 ? sawFresh : sawOld) = true;
    }
    EXPECT_TRUE(sawFresh && sawOld);
    // Stepped and read again: worked out afresh from the emitted looks, not on top of the last.
    const float firstLife = (all.front().age + 0.1f) / all.front().lifetime;
    fx.Simulate(0.1f);
    EXPECT_FLOAT_EQ(fx.Particles().front().size, fx.size * (1 + 2 * firstLife));
}

TEST(RenderParticles, ParticlesThatEndBeforeOlderOnesLeaveTheRestInOrder) {
    testing::TestWorld world;
    ParticleEffect& fx = MakeEffect({});
    fx.shape = EmitShape::Sphere;
    fx.lifetime = 1;
    fx.Emit(3);
    fx.lifetime = 0.1f;  // short-lived ones between long-lived ones
    fx.Emit(2);
    fx.lifetime = 1;
    fx.Emit(3);
    std::vector<Vector3> longLived;
    for (std::size_t i : {0, 1, 2, 5, 6, 7}) longLived.push_back(fx.Particles()[i].velocity);
    fx.Simulate(0.2f);
    ASSERT_EQ(fx.Particles().size(), 6u);
    for (std::size_t i = 0; i < longLived.size(); ++i) EXPECT_EQ(fx.Particles()[i].velocity, longLived[i]);
    fx.Simulate(0.9f);  // the rest end together
    EXPECT_TRUE(fx.Particles().empty());
}

TEST(RenderParticles, LoopingTrailStaysBehindAMovingEmitterUntilStopped) {
    testing::TestWorld world;
    ParticleEffect& fx = MakeEffect({});
    fx.burstCount = 0;
    fx.emissionRate = 60;
    fx.lifetime = 0.5f;
    fx.speed = 0;
    fx.looping = true;
    fx.duration = 0.2f;
    fx.Play();
    for (int i = 0; i < 60; ++i) {  // one second, moving 1 unit along x
        fx.GetTransform().SetPosition({i / 60.0f, 0, 0});
        world.Step();
    }
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 30, 2);  // rate x lifetime
    float minX = 1, maxX = 0;
    for (const Particle& p : fx.Particles()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    EXPECT_GT(maxX - minX, 0.4f);  // a trail, not a dot
    EXPECT_TRUE(fx.IsPlaying());

    fx.Stop();
    EXPECT_FALSE(fx.IsPlaying());
    std::size_t left = fx.Particles().size();
    world.Step();
    EXPECT_LE(fx.Particles().size(), left);  // no new ones
    world.Step(30);
    EXPECT_TRUE(fx.Particles().empty());
}

// Moving the particles waits until someone looks; whenever that is, they are where stepping
// them one by one would have put them, to the bit: with gravity, a trail emitted over time, some
// ending before older ones, and a long unseen stretch.
TEST(RenderParticles, ParticlesLookedAtLateAreWhereTheyWouldHaveBeen) {
    testing::TestWorld world;
    ParticleEffect& watched = MakeEffect({0.5f, 1, 0});
    ParticleEffect& unseen = MakeEffect({0.5f, 1, 0});
    for (ParticleEffect* fx : {&watched, &unseen}) {
        fx->shape = EmitShape::Sphere;
        fx->gravity = 9.8f;
        fx->emissionRate = 45;
        fx->burstCount = 4;
        fx->looping = true;
        fx->duration = 0.7f;
        fx->seed = 11;
        fx->Play();
    }
    auto sameBits = [](const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto& a = watched.Particles();
        const auto& b = unseen.Particles();
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(sameBits(a[i].position, b[i].position)) << i;
            EXPECT_TRUE(sameBits(a[i].velocity, b[i].velocity)) << i;
            EXPECT_EQ(a[i].age, b[i].age) << i;
        }
    };
    for (int frame = 0; frame < 200; ++frame) {
        // Short lives among long ones, so some end in the middle of the list; and now and then
        // two emitted together of which the first, at the front, ends long before the second.
        float life = frame % 3 == 0 ? 0.2f : 1.5f;
        for (ParticleEffect* fx : {&watched, &unseen}) {
            if (frame % 10 == 0) {
                fx->lifetime = 1.2f;
                fx->Emit(1);
                fx->lifetime = 2.5f;
                fx->Emit(1);
            }
            fx->lifetime = life;
        }
        world.Step();
        watched.Particles();
    }
    expectSame("after 200 frames");
    // Long-lived ones through a stretch longer than the effect keeps owed steps for.
    watched.lifetime = unseen.lifetime = 60;
    for (int frame = 0; frame < 1500; ++frame) {
        world.Step();
        if (frame % 2 == 0) watched.Particles();
    }
    expectSame("after a long unseen stretch");
}

}  // namespace
}  // namespace pelorin
