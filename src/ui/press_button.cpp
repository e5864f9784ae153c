#include "ui/press_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "services/house_ad_network.h"

namespace {

// The loading covers of the garage and the race carry this name.
constexpr std::string_view kLoadingCover = "Preloader";

// "a/b/c": the active object "a" anywhere, then "b" anywhere below it, then "c" below that.
engine::GameObject* FindByPath(std::string_view path) {
    std::size_t slash = path.find('/');
    engine::GameObject* object = engine::Find(path.substr(0, slash));
    while (object && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        object = object->FindDescendant(path.substr(0, slash));
    }
    return object;
}

// A playing video covers every screen: only its own buttons can be reached.
bool UnderPlayingVideo(const engine::GameObject& object) {
    if (!HouseAdNetwork::Instance().playing()) return false;
    const engine::GameObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->name() != HouseAdNetwork::kVideoObject;
}

}  // namespace

bool LoadingCoverShown() { return engine::Find(kLoadingCover) != nullptr; }

engine::Button* PressableButton(std::string_view name) {
    if (LoadingCoverShown()) return nullptr;
    engine::GameObject* object = FindByPath(name);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->isActiveAndEnabled() || !button->interactable()) return nullptr;
    if (UnderPlayingVideo(*object)) return nullptr;
    return button;
}

bool PressNamedButton(std::string_view name) {
    engine::Button* button = PressableButton(name);
    if (button) button->Press();
    return button != nullptr;
}
