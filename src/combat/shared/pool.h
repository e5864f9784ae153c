// The race's effect pool: particle effects and a few special objects, made before the race
// and shown by identifier or template name.
#pragma once

#include "combat/shared/pool_base.h"
#include "combat/shared/pool_objects.h"
#include "level/pool_particles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Renderer;
}

class Pool : public PoolBase {
public:
    using Particles = PoolParticles;
    using Objects = PoolObjects;

    // The scene's pool, or a new object "Pool" carrying one.
    static Pool& instance();
    explicit Pool(bool madeOnFirstUse = false) : madeOnFirstUse_(madeOnFirstUse) {}
    // Null while no pool exists.
    static Pool* current();

    // Template names of the identifiers; none (after the line "invalid name!") outside the tables.
    static std::optional<std::string_view> TemplateName(Particles id);
    static std::optional<std::string_view> TemplateName(Objects id);

    bool init = false;
    bool isCached = false;
    std::string defaultLayer = "Particles";

    // Fills the pool once per scene; a pool saved with the scene only reads its stored list.
    static void Init();

    // Shows a free instance at a position or on a node, drawn on `layer` (empty: defaultLayer).
    // Null while no pool exists or the name holds nothing.
    static engine::GameObject* Animate(Particles id, engine::Vec3 position, std::string_view layer = {});
    static engine::GameObject* Animate(Objects id, engine::Vec3 position, std::string_view layer = {});
    static engine::GameObject* Animate(std::string_view name, engine::Vec3 position, std::string_view layer = {});
    static engine::GameObject* Animate(Particles id, engine::GameObject* follow, std::string_view layer = {});
    static engine::GameObject* Animate(Objects id, engine::GameObject* follow, std::string_view layer = {});
    static engine::GameObject* Animate(std::string_view name, engine::GameObject* follow, std::string_view layer = {});

    void Awake() override;

private:
    void Fill();
    void SetLayer(engine::GameObject* shown, std::string_view layer);

    bool madeOnFirstUse_;
    std::vector<engine::Renderer*> scratchRenderers_;
};
