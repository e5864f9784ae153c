// The game's states and its screens (a scene's name is its value's name).
#pragma once

#include <string_view>

enum class gameState {
    None = 0,
    Preloader = 1,
    Menu = 2,
    Comics = 3,
    Garage = 4,
    Trip = 5,
    PausedRace = 6,
    PreRace = 7,
    Race = 8,
    Finish = 9,
    Fortune = 10,
    PrevState = 11,  // a request only: go back to the previous state; never stored
    FinalComics = 12,
    Shop = 13,
};

enum class GameScene {
    None = 0,
    Preloader = 1,
    Menu = 2,
    Garage = 3,
    Trip = 4,
    TripEndless = 5,
    Fortune = 6,
    Comics = 7,
    FinalComics = 8,
};

std::string_view SceneName(GameScene scene);
std::string_view StateName(gameState state);
