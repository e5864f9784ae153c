#include "game/position_saver.h"

#include "combat/collectible_item.h"
#include "engine/core/game_object.h"

void PositionSaver::Save(engine::GameObject* part) { PartsPositions.push_back({part, part->transform().localPosition()}); }

void PositionSaver::Start() {
    CollectibleItem* item = gameObject().GetComponentInChildren<CollectibleItem>(true);
    if (!item) return;
    item_ = item;
    pickupToken_ = item->OnPickupEvent.Add([this] { gameObject().SetActive(false); });
}

void PositionSaver::OnEnable() {
    for (const Part& p : PartsPositions) {
        engine::GameObject* part = p.part.Get();
        if (!part) continue;
        part->transform().SetLocalPosition(p.localPosition);
        part->SetActive(true);
    }
}

void PositionSaver::OnDestroy() {
    if (CollectibleItem* item = item_.Get()) item->OnPickupEvent.Remove(pickupToken_);
}
