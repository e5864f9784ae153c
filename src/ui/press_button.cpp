#include "ui/press_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace {

// The loading covers of the garage and the race carry this name.
constexpr std::string_view kLoadingCover = "Preloader";

}  // namespace

bool LoadingCoverShown() { return engine::Find(kLoadingCover) != nullptr; }

bool PressNamedButton(std::string_view name) {
    if (LoadingCoverShown()) return false;
    engine::GameObject* object = engine::Find(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable()) return false;
    button->Press();
    return true;
}
