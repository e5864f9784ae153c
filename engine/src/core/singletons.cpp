#include "engine/core/singletons.h"

#include <algorithm>
#include <utility>

namespace engine {

void Singletons::Clear() {
    // A later object may lean on an earlier one. Each goes out of its slot before it is
    // destroyed, so a destructor that looks for it finds nothing.
    std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.order > b.order; });
    std::vector<Slot> slots;
    slots.swap(slots_);
    for (Slot& slot : slots) slot.owned.reset();
}

const Singletons::Slot* Singletons::FindSlot(Key key) const {
    for (const Slot& slot : slots_)
        if (slot.key == key) return &slot;
    return nullptr;
}

Singletons::Slot* Singletons::FindSlot(Key key) {
    for (Slot& slot : slots_)
        if (slot.key == key) return &slot;
    return nullptr;
}

Singletons::Slot& Singletons::SlotFor(Key key) {
    if (Slot* slot = FindSlot(key)) return *slot;
    Slot slot;
    slot.key = key;
    return slots_.emplace_back(std::move(slot));
}

}  // namespace engine
