// The local game service's own screen, loaded on top of the menu or the garage: the achievements
// with their tier, progress and unlock date, and the best ten of both leaderboards with dates.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/local_game_service.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class AchievementList;

class GameServiceScreen : public engine::Component {
public:
    static constexpr const char* kObjectName = "GameServiceScreen";

    struct RowWidgets {
        engine::Image* card = nullptr;
        engine::Image* badge = nullptr;
        engine::Text* name = nullptr;
        engine::Text* description = nullptr;
        engine::RectTransform* fill = nullptr;
        engine::Text* progress = nullptr;
        engine::Text* date = nullptr;
    };
    struct PlaceWidgets {
        engine::Text* rank = nullptr;
        engine::Text* value = nullptr;
        engine::Text* date = nullptr;
    };
    struct BoardWidgets {
        std::string_view id;
        std::array<PlaceWidgets, GameServiceStore::kPlaces> places;
        engine::Text* empty = nullptr;
    };

    engine::GameObject* window = nullptr;
    engine::FocusScope* focus = nullptr;
    engine::Button* achievementsTab = nullptr;
    engine::Button* leaderboardsTab = nullptr;
    engine::Button* closeButton = nullptr;
    engine::GameObject* achievementsPage = nullptr;
    engine::GameObject* leaderboardsPage = nullptr;
    AchievementList* list = nullptr;
    std::vector<RowWidgets> rows;
    std::array<BoardWidgets, 2> boards;

    void Start() override;
    void SetTab(LocalGameService::Tab tab);
    void Close();
    LocalGameService::Tab tab() const { return tab_; }

private:
    void FillAchievements(const LocalGameService& service);
    void FillBoards(const LocalGameService& service);

    LocalGameService::Tab tab_ = LocalGameService::Tab::Achievements;
    engine::Subscription tabRequested_;
};
