#include "platform/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace pelorin {

float ParticleEffect::NextFloat() {
    if (!seeded_) {
        rng_ = seed ? seed : 0x9e3779b9u;
        seeded_ = true;
    }
    // xorshift32: small, fast and the same everywhere.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleEffect::RandomDirection() {
    switch (shape) {
        case EmitShape::Circle: {
            float a = NextFloat() * 2 * kPi;
            return {std::cos(a), std::sin(a), 0};
        }
        case EmitShape::Sphere: {
            float z = NextFloat() * 2 - 1, a = NextFloat() * 2 * kPi, r = std::sqrt(1 - z * z);
            return {r * std::cos(a), r * std::sin(a), z};
        }
        case EmitShape::Cone: {
            float tilt = NextFloat() * coneAngle, turn = NextFloat() * 360;
            Quaternion q = Quaternion::AngleAxis(turn, {0, 1, 0}) * Quaternion::AngleAxis(tilt, {1, 0, 0});
            return GetTransform().Rotation() * (q * Vector3::Up());
        }
    }
    return Vector3::Up();
}

void ParticleEffect::Emit(int count) {
    if (count <= 0) return;
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Vector3 dir = RandomDirection();
        Particle p;
        p.position = origin + dir * (radius * NextFloat());
        p.velocity = dir * speed;
        p.color = p.emittedColor = startColor;
        p.size = p.emittedSize = size;
        p.lifetime = lifetime > 0 ? lifetime : 0;
        particles_.push_back(p);
    }
}

void ParticleEffect::Play() {
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleEffect::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // All move in place; then the ones that reached the end of their life go, the rest keeping
    // their order. Those are nearly always the oldest, at the front, so they go in one move.
    const float fall = gravity * dt;
    std::size_t ended = 0, endedInFront = 0;
    for (std::size_t i = 0, n = particles_.size(); i < n; ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            if (ended++ == i) ++endedInFront;
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
    }
    if (ended == endedInFront) {
        particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(ended));
    } else {
        std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    agedLooksStale_ = !particles_.empty();

    if (emitting_) {
        float before = cycleTime_;
        cycleTime_ += dt;
        float active = dt;
        if (!looping && cycleTime_ >= duration) active = std::max(0.0f, duration - before);
        rateCarry_ += emissionRate * active;
        int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        Emit(n);
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                cycleTime_ = std::fmod(cycleTime_, duration);
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty() && playing_) playing_ = false;
}

const std::vector<Particle>& ParticleEffect::Particles() const {
    if (agedLooksStale_) {
        agedLooksStale_ = false;
        for (Particle& p : particles_) {
            // One not yet stepped keeps the looks it was emitted with.
            if (!(p.age > 0)) continue;
            float life = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
            p.size = p.emittedSize * Lerp(1, endSizeScale, life);
            p.color = p.emittedColor;
            if (fadeOut) p.color.a = p.emittedColor.a * (1 - life);
        }
    }
    return particles_;
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() { Stop(true); }

void ParticleEffect::Update() {
    Engine& e = GetObject().GetEngine();
    Simulate(static_cast<float>(unscaledTime ? e.UnscaledDeltaTime() : e.DeltaTime()));
}

}  // namespace pelorin
