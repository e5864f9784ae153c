// Keeps a pick-up group whole across reuse: the group leaves play when its pick-up is taken,
// and each time it comes back its listed parts return to their places and show again.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

#include <vector>

class CollectibleItem;

class PositionSaver : public engine::Component {
public:
    struct Part {
        engine::Ref<engine::GameObject> part;
        // Relative to the part's parent.
        engine::Vec3 localPosition;
    };

    std::vector<Part> PartsPositions;

    // Lists a part at its present place.
    void Save(engine::GameObject* part);

    void Start() override;
    void OnEnable() override;

private:
    engine::Subscription pickup_;
};
