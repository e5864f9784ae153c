#include "services/game_service.h"

#include "engine/core/singleton.h"
#include "services/local_game_service.h"

GameService& GameService::Current() {
    if (GameService* replaced = engine::FindSingleton<GameService>()) return *replaced;
    return engine::OwnedSingleton<LocalGameService>();
}

void GameService::Replace(GameService* service) {
    engine::Singletons& singletons = engine::Engine::Get().singletons();
    if (service)
        singletons.Bind(service);
    else if (GameService* replaced = singletons.Find<GameService>())
        singletons.Unbind(replaced);
}
