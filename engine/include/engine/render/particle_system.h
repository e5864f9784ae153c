// A small particle effect: flat-coloured discs, squares or streaks that are emitted in bursts
// or at a rate, fly, fall, grow and fade. Every particle lives in a buffer made once, so a
// playing effect allocates nothing. Particles move in world space, so a trail stays behind.
#pragma once

#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/core/vector.h"
#include "engine/render/renderer.h"

#include <vector>

namespace engine {

enum class ParticleShape { Disc, Square, Streak };

struct ParticleSettings {
    int maxParticles = 32;
    float duration = 1.0f;  // seconds of emission
    bool loop = false;      // emit for as long as the object is active
    int burst = 0;          // particles at the start
    float rate = 0.0f;      // particles per second while emitting
    float lifetimeMin = 0.5f, lifetimeMax = 1.0f;  // seconds
    float speedMin = 1.0f, speedMax = 2.0f;        // metres per second
    float direction = 90.0f;  // degrees, in the object's space
    float spread = 360.0f;    // degrees around the direction
    float spawnRadius = 0.0f;
    Vec2 gravity{0, 0};       // metres per second squared
    float drag = 0.0f;        // share of the speed lost per second
    float startSizeMin = 0.2f, startSizeMax = 0.4f;  // metres across
    float endSize = 1.0f;     // times the start size at the end of a life
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    ParticleShape shape = ParticleShape::Disc;
    // When the last particle of a finished effect dies, the object deactivates (back to its pool).
    bool deactivateWhenDone = true;
};

class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;

    // Makes the particle buffers for settings.maxParticles now rather than on first play.
    void Reserve();
    void Play();
    // Emission stops; the particles in flight live on.
    void Stop() { emitting_ = false; }
    bool isEmitting() const { return emitting_; }
    int aliveCount() const { return alive_; }
    bool isAlive() const { return emitting_ || alive_ > 0; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Emit(RenderContext& context) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size = 0.1f;
        float spin = 0;  // degrees, for squares
    };
    void Spawn(int count);

    std::vector<Particle> particles_;  // alive ones first
    int alive_ = 0;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    bool emitting_ = false;
    Random random_;
    std::vector<Vec2> positions_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
