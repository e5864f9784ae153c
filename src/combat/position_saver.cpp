#include "combat/position_saver.h"

#include "combat/collectible_item.h"
#include "engine/core/game_object.h"

void PositionSaver::Save(engine::GameObject* part) { PartsPositions.push_back({part, part->transform().localPosition()}); }

void PositionSaver::Start() {
    CollectibleItem* item = gameObject().GetComponentInChildren<CollectibleItem>(true);
    if (!item) return;
    pickup_ = item->OnPickupEvent.Subscribe([this] { gameObject().SetActive(false); });
}

void PositionSaver::OnEnable() {
    for (const Part& p : PartsPositions) {
        engine::GameObject* part = p.part.Get();
        if (!part) continue;
        part->transform().SetLocalPosition(p.localPosition);
        part->SetActive(true);
    }
}

