#include "combat/pilots_script.h"

#include "combat/shared/pool_scraps_dynamic.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <charconv>

void PilotsScript::Awake() { random_ = engine::Random(engine::Engine::Get().seeds().NextSeed()); }

void PilotsScript::OnEnable() {
    if (Randomize) SetCharacter();
}

void PilotsScript::SetCharacter() {
    const std::size_t count = gameObject().childCount();
    if (count == 0) return;
    for (std::size_t i = 0; i < count; ++i) gameObject().child(i)->SetActive(false);
    engine::GameObject* chosen = gameObject().child(static_cast<std::size_t>(random_.Range(0, static_cast<int>(count))));
    chosen->SetActive(true);
    const std::string& name = chosen->name();
    int number = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), number).ec == std::errc{}) CharacterNum = number;
}

void PilotsScript::OnDisable() {
    // Going with its scene is not going off the road: the pool may already be gone.
    if (gameObject().isDestroyPending()) return;
    const std::string piece[] = {ScrapName()};
    PoolScrapsDynamic::SpawnScrapsWithForce(transform().position(), piece, transform().lossyScale().x);
}
