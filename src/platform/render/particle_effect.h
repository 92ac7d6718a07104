#pragma once
// A burst or a trail of small coloured dots, simulated here in world space so the backend only
// draws Particles(). The simulation is deterministic: the same settings and frame times give the
// same particles (its own seeded generator, not the game's random source).
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace pelorin {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color;
    float size = 0;
    Color emittedColor;  // the effect's start colour when it was emitted
    float emittedSize = 0;
    float age = 0;
    float lifetime = 1;
};

enum class EmitShape {
    Circle,  // directions in the xy plane (the board)
    Sphere,  // any direction (the tunnel)
    Cone,    // within coneAngle of the object's up axis
};

class ParticleEffect : public Component {
    PELORIN_COMPONENT_KIND(ParticleEffect)

    Color startColor = Color::White();
    int burstCount = 10;        // emitted at the start of each cycle
    float emissionRate = 0;     // per second while emitting: trails
    float lifetime = 1;         // seconds
    float speed = 2;            // world units per second
    float size = 0.2f;          // world units
    float endSizeScale = 1;     // size multiplier reached at the end of a particle's life
    bool fadeOut = true;        // alpha falls to 0 over a particle's life
    float gravity = 0;          // world units per second squared, pulling towards -y
    float duration = 1;         // seconds of one emission cycle
    bool looping = false;
    bool playOnEnable = true;
    bool unscaledTime = false;
    EmitShape shape = EmitShape::Circle;
    float radius = 0;           // particles start within this distance of the object
    float coneAngle = 25;       // degrees, for EmitShape::Cone
    int maxParticles = 500;
    std::uint32_t seed = 1;

    // Starts a cycle: the burst at once, then the emission rate. Playing again while playing
    // starts a new cycle over the live particles.
    void Play();
    // Ends emission; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    // Emitting, or a finished one-shot cycle whose particles still live.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Where the particles are, and their sizes and colours (which follow from each one's age),
    // are worked out here, when someone looks, rather than on every step (most steps of a
    // headless run are never drawn).
    const std::vector<Particle>& Particles() const;
    void Emit(int count);
    // One step of `dt` seconds; Update calls it with the frame time.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float NextFloat();  // 0..1
    Vector3 RandomDirection();

    // The particles, one array per field a step changes, so a step is a few straight loops.
    // Entries before `head_` have ended and wait to be dropped (the oldest end first, so they
    // leave from the front; the arrays close up once such entries are many).
    //
    // Each step ages every particle and drops the ones that end, at once (how many live decides
    // what is emitted). Moving them waits until someone looks: the steps not yet applied are
    // kept, and each particle still alive then takes them in order, with the same sums as if it
    // had taken them one by one. One that ends unseen is never moved at all.
    struct Emitted {
        Color color;  // the effect's start colour and size when it was emitted
        float size = 0;
    };
    struct Step {
        float dt, fall;
    };
    mutable std::vector<float> px_, py_, pz_, vx_, vy_, vz_;
    std::vector<float> age_, lifetime_;
    std::vector<Emitted> emitted_;
    mutable std::vector<std::uint64_t> movedTo_;  // steps whose move each particle has taken
    std::size_t head_ = 0;
    std::uint64_t steps_ = 0;          // steps taken by the effect
    mutable std::vector<Step> owed_;   // steps owedFrom_, owedFrom_ + 1, ... not yet moved by all
    mutable std::uint64_t owedFrom_ = 1;
    std::size_t Count() const { return age_.size() - head_; }
    void Clear();
    void DropFront(std::size_t count);
    void DropEnded();
    void ForgetMovedSteps();
    void CatchUp() const;

    mutable std::vector<Particle> view_;  // what Particles() answers, made when asked
    mutable bool viewStale_ = false;
    bool playing_ = false, emitting_ = false;
    float cycleTime_ = 0, rateCarry_ = 0;
    std::uint32_t rng_ = 0;
    bool seeded_ = false;
};

}  // namespace pelorin
