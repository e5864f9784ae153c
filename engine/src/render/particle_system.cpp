/*
 * Simulates a pool of particles and turns the live ones into coloured triangles. The live ones
 * fill the front of the pool, the first alive_ slots: spawning appends there, and a death moves
 * the last live one into the gap. Update emits, ages and moves them; Emit rebuilds the vertex,
 * colour and index arrays from that front part and leaves the simulation untouched.
 */
#include "engine/render/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kDiscSides = 10;
// Sized for the disc, the largest shape: a centre plus 10 rim points and 10 triangles. The other
// shapes need only 4 vertices and 6 indices.
constexpr int kMaxVerticesPerParticle = kDiscSides + 1;
constexpr int kMaxIndicesPerParticle = kDiscSides * 3;

}  // namespace

void ParticleSystem::Awake() {
    random_ = Random(Engine::Get().seeds().NextSeed());
    Reserve();
}

// Gives every slot its worst-case room, which lets Emit write through raw pointers: 100 particles
// get 1100 vertices and 3000 indices. A changed maxParticles is picked up at the next call and
// drops the live particles.
void ParticleSystem::Reserve() {
    const auto n = static_cast<std::size_t>(std::max(settings.maxParticles, 1));
    if (particles_.size() == n) return;
    particles_.assign(n, Particle{});
    positions_.assign(n * kMaxVerticesPerParticle, Vec2{});
    colors_.assign(n * kMaxVerticesPerParticle, Color{});
    indices_.assign(n * kMaxIndicesPerParticle, 0);
    alive_ = 0;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Play();
}

void ParticleSystem::Play() {
    Reserve();
    alive_ = 0;
    elapsed_ = 0;
    emitDebt_ = 0;
    emitting_ = true;
    Spawn(settings.burst);
}

// Whatever exceeds the free slots is dropped, not queued for later.
void ParticleSystem::Spawn(int count) {
    const Transform& t = transform();
    const Vec2 origin = t.position().xy();
    const float baseAngle = settings.direction + t.rotation();
    // Taken before the loop because alive_ grows inside it.
    const int room = static_cast<int>(particles_.size()) - alive_;
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle& p = particles_[static_cast<std::size_t>(alive_++)];
        // spread is the full width in degrees: 30 gives up to 15 either side of the base angle.
        const float angle = (baseAngle + random_.Range(-0.5f, 0.5f) * settings.spread) * kDegToRad;
        const float speed = random_.Range(settings.speedMin, settings.speedMax);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        p.position = origin + dir * (settings.spawnRadius * random_.Value());
        p.velocity = dir * speed;
        p.age = 0;
        // Kept above zero because Emit divides by it.
        p.life = std::max(random_.Range(settings.lifetimeMin, settings.lifetimeMax), 1e-3f);
        p.size = random_.Range(settings.startSizeMin, settings.startSizeMax);
        p.spin = random_.Range(0.0f, 90.0f);
    }
}

void ParticleSystem::Update() {
    const float dt = GameTime().deltaTime;
    if (emitting_) {
        elapsed_ += dt;
        // Fractions carry over between frames: at rate 50 and a dt of 0.03, 1.5 is owed, one
        // spawns and 0.5 waits.
        emitDebt_ += settings.rate * dt;
        const int due = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(due);
        Spawn(due);
        if (!settings.loop && elapsed_ >= settings.duration) emitting_ = false;
    }
    // The floor at zero stops a long frame from turning the velocity round.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (int i = 0; i < alive_;) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last live particle moves in here, and i stays put so that it is aged in this
            // same pass.
            p = particles_[static_cast<std::size_t>(--alive_)];
            continue;
        }
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_ && alive_ == 0 && settings.deactivateWhenDone) gameObject().SetActive(false);
}

void ParticleSystem::Emit(RenderContext& context) {
    std::size_t vertexCount = 0, indexCount = 0;
    for (int i = 0; i < alive_; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        const float f = p.age / p.life;
        const Color c = Color::Lerp(settings.startColor, settings.endColor, f);
        // endSize is a factor on the start size: with size 2 and endSize 0.5, half goes from 1 to
        // 0.5.
        const float half = 0.5f * p.size * (1.0f + (settings.endSize - 1.0f) * f);
        Vec2* v = positions_.data() + vertexCount;
        Color* col = colors_.data() + vertexCount;
        std::uint32_t* idx = indices_.data() + indexCount;
        const auto base = static_cast<std::uint32_t>(vertexCount);
        int corners = 0;
        switch (settings.shape) {
            case ParticleShape::Disc: {
                v[0] = p.position;
                for (int k = 0; k < kDiscSides; ++k) {
                    const float a = static_cast<float>(k) * (360.0f / kDiscSides) * kDegToRad;
                    v[1 + k] = p.position + Vec2{std::cos(a), std::sin(a)} * half;
                    idx[3 * k] = base;
                    idx[3 * k + 1] = base + 1 + static_cast<std::uint32_t>(k);
                    // The modulo joins the last triangle to the first rim point.
                    idx[3 * k + 2] = base + 1 + static_cast<std::uint32_t>((k + 1) % kDiscSides);
                }
                corners = kDiscSides + 1;
                indexCount += kDiscSides * 3;
                break;
            }
            case ParticleShape::Square:
            case ParticleShape::Streak: {
                Vec2 along, across;
                if (settings.shape == ParticleShape::Square) {
                    along = Rotate({half, 0}, p.spin);
                    across = Vec2{-along.y, along.x};
                } else {
                    const Vec2 dir = p.velocity.Normalized();
                    // A particle at rest has no direction, so its streak lies along x. With half
                    // at 1 the streak is 6 long and 1 wide.
                    along = (dir.SqrLength() > 0 ? dir : Vec2{1, 0}) * (half * 3.0f);
                    across = Vec2{-along.y, along.x} * (1.0f / 6.0f);
                }
                v[0] = p.position - along - across;
                v[1] = p.position + along - across;
                v[2] = p.position + along + across;
                v[3] = p.position - along + across;
                const std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
                for (int k = 0; k < 6; ++k) idx[k] = base + quad[k];
                corners = 4;
                indexCount += 6;
                break;
            }
        }
        for (int k = 0; k < corners; ++k) col[k] = c;
        vertexCount += static_cast<std::size_t>(corners);
    }
    if (indexCount == 0) return;
    // Positions are already in world space, so only the camera matrix applies, and moving the
    // object leaves particles in flight behind.
    context.list.AddTriangles(0, context.worldToPixels, positions_.data(), nullptr, colors_.data(), vertexCount,
                              indices_.data(), indexCount, Color::White());
}

}  // namespace engine
