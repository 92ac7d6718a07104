#include "platform/render/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace pelorin {

namespace {

// Ageing (every step) and moving (the owed steps, when someone looks), kept apart from the
// effect so the compiler sees that the arrays do not overlap and works on several particles at
// once. Age answers how many have reached their end.
std::size_t Age(float* __restrict age, const float* __restrict lifetime, std::size_t count, float dt) {
    std::size_t ended = 0;
    for (std::size_t i = 0; i < count; ++i) {
        age[i] += dt;
        ended += age[i] >= lifetime[i] ? 1 : 0;
    }
    return ended;
}

void Move(float* __restrict x, float* __restrict y, float* __restrict z, const float* __restrict vx,
          float* __restrict vy, const float* __restrict vz, std::size_t count, float dt, float fall) {
    for (std::size_t i = 0; i < count; ++i) {
        vy[i] -= fall;
        x[i] += vx[i] * dt;
        y[i] += vy[i] * dt;
        z[i] += vz[i] * dt;
    }
}

}  // namespace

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
    for (int i = 0; i < count && static_cast<int>(Count()) < maxParticles; ++i) {
        Vector3 dir = RandomDirection();
        Vector3 position = origin + dir * (radius * NextFloat());
        Vector3 velocity = dir * speed;
        px_.push_back(position.x), py_.push_back(position.y), pz_.push_back(position.z);
        vx_.push_back(velocity.x), vy_.push_back(velocity.y), vz_.push_back(velocity.z);
        age_.push_back(0);
        lifetime_.push_back(lifetime > 0 ? lifetime : 0);
        emitted_.push_back({startColor, size});
        movedTo_.push_back(steps_);  // first moved by the next step
        viewStale_ = true;
    }
}

void ParticleEffect::Clear() {
    for (auto* field : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &lifetime_}) field->clear();
    emitted_.clear();
    movedTo_.clear();
    head_ = 0;
    owed_.clear();
    owedFrom_ = steps_ + 1;
    viewStale_ = true;
}

void ParticleEffect::DropFront(std::size_t count) {
    head_ += count;
    if (head_ == age_.size()) {
        Clear();
        return;
    }
    // Closing up costs as much as the live ones; waiting until as many have ended keeps it
    // to about one move per particle.
    if (head_ < 64 || head_ < Count()) return;
    auto drop = [this](auto& field) { field.erase(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(head_)); };
    for (auto* field : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &lifetime_}) drop(*field);
    drop(emitted_);
    drop(movedTo_);
    head_ = 0;
}

void ParticleEffect::DropEnded() {
    std::size_t to = 0;
    for (std::size_t from = head_; from < age_.size(); ++from) {
        if (age_[from] >= lifetime_[from]) continue;
        px_[to] = px_[from], py_[to] = py_[from], pz_[to] = pz_[from];
        vx_[to] = vx_[from], vy_[to] = vy_[from], vz_[to] = vz_[from];
        age_[to] = age_[from], lifetime_[to] = lifetime_[from];
        emitted_[to] = emitted_[from];
        movedTo_[to] = movedTo_[from];
        ++to;
    }
    for (auto* field : {&px_, &py_, &pz_, &vx_, &vy_, &vz_, &age_, &lifetime_}) field->resize(to);
    emitted_.resize(to);
    movedTo_.resize(to);
    head_ = 0;
}

// The particles keep their order of emission, and a catching up moves them all to the same
// step, so the oldest particle is the one owed the most steps.
void ParticleEffect::ForgetMovedSteps() {
    if (Count() == 0) {
        owed_.clear();
        owedFrom_ = steps_ + 1;
        return;
    }
    const std::uint64_t needed = movedTo_[head_] + 1;
    if (needed < owedFrom_ + 64) return;  // dropped in batches
    owed_.erase(owed_.begin(), owed_.begin() + static_cast<std::ptrdiff_t>(needed - owedFrom_));
    owedFrom_ = needed;
}

void ParticleEffect::CatchUp() const {
    if (owed_.empty()) return;
    // Step by step, each applied to the particles owed it: those emitted before it, a leading
    // run, as the ones emitted later come after them.
    std::size_t owing = head_;
    for (std::size_t k = 0; k < owed_.size(); ++k) {
        const std::uint64_t step = owedFrom_ + k;
        while (owing < movedTo_.size() && movedTo_[owing] < step) ++owing;
        if (owing == head_) continue;
        const std::size_t from = head_, count = owing - head_;
        Move(px_.data() + from, py_.data() + from, pz_.data() + from, vx_.data() + from, vy_.data() + from,
             vz_.data() + from, count, owed_[k].dt, owed_[k].fall);
    }
    for (std::size_t i = head_; i < movedTo_.size(); ++i) movedTo_[i] = steps_;
    owed_.clear();
    owedFrom_ = steps_ + 1;
    viewStale_ = true;
}

void ParticleEffect::Play() {
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    Emit(burstCount);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) Clear();
}

void ParticleEffect::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // All age; those that reached the end of their life go, the rest keeping their order. Those
    // are nearly always the oldest, at the front, so they go in one move. The move itself is
    // owed until someone looks (a long run of unseen steps is caught up with now and then, so
    // the owed steps stay few).
    ++steps_;
    owed_.push_back({dt, gravity * dt});
    const std::size_t from = head_, count = age_.size() - head_;
    std::size_t ended = Age(age_.data() + from, lifetime_.data() + from, count, dt);
    std::size_t endedInFront = 0;
    while (endedInFront < ended && age_[from + endedInFront] >= lifetime_[from + endedInFront]) ++endedInFront;
    if (ended == endedInFront) {
        if (ended > 0) DropFront(ended);
    } else {
        DropEnded();
    }
    ForgetMovedSteps();
    if (owed_.size() >= 1024) CatchUp();
    viewStale_ = viewStale_ || Count() > 0 || ended > 0;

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
    if (!emitting_ && Count() == 0 && playing_) playing_ = false;
}

const std::vector<Particle>& ParticleEffect::Particles() const {
    CatchUp();
    if (!viewStale_) return view_;
    viewStale_ = false;
    view_.resize(Count());
    for (std::size_t i = head_, k = 0; i < age_.size(); ++i, ++k) {
        Particle& p = view_[k];
        p.position = {px_[i], py_[i], pz_[i]};
        p.velocity = {vx_[i], vy_[i], vz_[i]};
        p.age = age_[i];
        p.lifetime = lifetime_[i];
        p.emittedColor = p.color = emitted_[i].color;
        p.emittedSize = p.size = emitted_[i].size;
        // One not yet stepped keeps the looks it was emitted with.
        if (!(p.age > 0)) continue;
        float lived = p.lifetime > 0 ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        p.size = p.emittedSize * Lerp(1, endSizeScale, lived);
        if (fadeOut) p.color.a = p.emittedColor.a * (1 - lived);
    }
    return view_;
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
