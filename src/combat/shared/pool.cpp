#include "combat/shared/pool.h"

#include "combat/shared/pool_death_effects.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/render/renderer.h"

#include <array>
#include <utility>

namespace {

struct Entry {
    std::string_view name;
    int count;
};

// By identifier value; entry 0 is `none`.
constexpr std::array<Entry, 10> kParticles = {{
    {"", 0},
    {"Fx_RocketSmoke", 5},
    {"Fx_RocketExplosion", 5},
    {"Fx_RocketGroundExplosion", 5},
    {"Fx_BulletHit", 15},
    {"MineExplosion", 15},
    {"Fx_SmokePuff", 15},
    {"Fx_ExplosionBlue", 15},
    {"Spikes", 15},
    {"Fx_LaserEffect", 15},
}};

constexpr std::array<Entry, 10> kObjects = {{
    {"", 0},
    {"Helicopter", 1},
    {"InCarTrigger", 1},
    {"Dcr_Effect_Berzerk", 2},
    {"Bar", 15},
    {"Dcr_Bonus_Fluffy", 2},
    {"Dcr_Bonus_Berzerk", 2},
    {"Dcr_Bonus_Refresh", 2},
    {"Dcr_Bonus_TripleRocket", 2},
    {"Dcr_Bonus_EnergyField", 1},
}};

template <typename Id>
const Entry* Find(const std::array<Entry, 10>& table, Id id) {
    const int i = static_cast<int>(id);
    if (i == 0) return nullptr;
    if (i < 0 || i >= static_cast<int>(table.size())) {
        engine::Log::Info("invalid name!");
        return nullptr;
    }
    return &table[static_cast<std::size_t>(i)];
}

using P = PoolParticles;
using O = PoolObjects;
using FillStep = std::pair<bool, int>;  // particle table?, identifier

constexpr std::array<FillStep, 18> kFillOrder = {{
    {true, int(P::rocketSmoke)},   {true, int(P::rocketExplosion)}, {true, int(P::rocketGroundExplosion)},
    {true, int(P::bulletHit)},     {true, int(P::explosionRed)},    {true, int(P::explosionBlue)},
    {true, int(P::smokePuff)},     {true, int(P::spikes)},          {true, int(P::lasereffect)},
    {false, int(O::helicopter)},   {false, int(O::inCarTrigger)},   {false, int(O::BerzerkEffect)},
    {false, int(O::BerzerkerBonus)}, {false, int(O::RestoreBonus)}, {false, int(O::TripleRockets)},
    {false, int(O::EnergyField)},  {false, int(O::Flaffy)},         {false, int(O::Bar)},
}};

}  // namespace

Pool& Pool::instance() {
    if (Pool* pool = engine::FindSingleton<Pool>()) return *pool;
    auto* go = engine::GameObject::Create("Pool");
    Pool* pool = go->AddComponent<Pool>(true);
    pool->CreatePool(go);
    engine::BindSingleton(pool);
    return *pool;
}

Pool* Pool::current() { return engine::FindSingleton<Pool>(); }

void Pool::Awake() {
    PoolBase::Awake();
    PoolDeathEffects::Offer();
    scratchRenderers_.reserve(16);
    // A pool that came with the scene is the pool unless one is already made.
    if (Pool* bound = engine::FindSingleton<Pool>(); bound && bound != this) return;
    engine::BindSingleton(this);
    isCached = !madeOnFirstUse_;
    if (!poolObject) poolObject = &gameObject();
}

std::optional<std::string_view> Pool::TemplateName(Particles id) {
    const Entry* e = Find(kParticles, id);
    return e ? std::optional(e->name) : std::nullopt;
}

std::optional<std::string_view> Pool::TemplateName(Objects id) {
    const Entry* e = Find(kObjects, id);
    return e ? std::optional(e->name) : std::nullopt;
}

void Pool::Init() { instance().Fill(); }

void Pool::Fill() {
    if (isCached && !init) {
        ReadFromSerializedList();
        init = true;
    }
    if (init) return;
    for (const auto& [particle, id] : kFillOrder) {
        const Entry& e = particle ? kParticles[static_cast<std::size_t>(id)] : kObjects[static_cast<std::size_t>(id)];
        Add(e.name, e.count);
    }
    init = true;
    CopyToSerializedList();
}

engine::GameObject* Pool::Animate(Particles id, engine::Vec3 position, std::string_view layer) {
    const auto name = TemplateName(id);
    return name ? Animate(*name, position, layer) : nullptr;
}

engine::GameObject* Pool::Animate(Objects id, engine::Vec3 position, std::string_view layer) {
    const auto name = TemplateName(id);
    return name ? Animate(*name, position, layer) : nullptr;
}

engine::GameObject* Pool::Animate(std::string_view name, engine::Vec3 position, std::string_view layer) {
    Pool* pool = current();
    if (!pool) return nullptr;
    engine::GameObject* shown = pool->spawnAtPoint(name, position);
    pool->SetLayer(shown, layer);
    return shown;
}

engine::GameObject* Pool::Animate(Particles id, engine::GameObject* follow, std::string_view layer) {
    const auto name = TemplateName(id);
    return name ? Animate(*name, follow, layer) : nullptr;
}

engine::GameObject* Pool::Animate(Objects id, engine::GameObject* follow, std::string_view layer) {
    const auto name = TemplateName(id);
    return name ? Animate(*name, follow, layer) : nullptr;
}

engine::GameObject* Pool::Animate(std::string_view name, engine::GameObject* follow, std::string_view layer) {
    Pool* pool = current();
    if (!pool) return nullptr;
    engine::GameObject* shown = pool->spawnAtPoint(name, follow);
    pool->SetLayer(shown, layer);
    return shown;
}

void Pool::SetLayer(engine::GameObject* shown, std::string_view layer) {
    if (!shown) return;
    const std::string_view wanted = layer.empty() ? std::string_view(defaultLayer) : layer;
    auto* renderer = shown->GetComponent<engine::Renderer>();
    if (!renderer || renderer->sortingLayerName() == wanted) return;
    scratchRenderers_.clear();
    shown->GetComponentsInChildren(scratchRenderers_, true);
    for (engine::Renderer* r : scratchRenderers_) r->SetSortingLayerName(wanted);
}
