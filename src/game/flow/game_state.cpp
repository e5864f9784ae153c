#include "game/flow/game_state.h"

#include <array>

std::string_view SceneName(GameScene scene) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "None", "Preloader", "Menu", "Garage", "Trip", "TripEndless", "Fortune", "Comics", "FinalComics"};
    const auto i = static_cast<std::size_t>(scene);
    return i < kNames.size() ? kNames[i] : "None";
}

std::string_view StateName(gameState state) {
    static constexpr std::array<std::string_view, 14> kNames = {
        "None", "Preloader", "Menu", "Comics", "Garage", "Trip", "PausedRace",
        "PreRace", "Race", "Finish", "Fortune", "PrevState", "FinalComics", "Shop"};
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : "None";
}
