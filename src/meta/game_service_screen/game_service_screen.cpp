/*
 * Shows the local game service's achievements and leaderboards on two tabbed pages. Start syncs
 * the service, fills both pages once, connects the buttons and the service's tab requests, and
 * reveals the window last, when its contents are ready. Clicks and requests both go through
 * SetTab, which keeps the pages, tab colours and focus target in agreement. Close ends the
 * subscription, unloads the screen's scene if it is this object's own, and destroys the object.
 */
#include "meta/game_service_screen/game_service_screen.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/game_service_screen/achievement_list.h"
#include "meta/game_service_screen/achievement_rows.h"
#include "services/game_service.h"

#include <algorithm>
#include <string>

namespace {

constexpr engine::Color kLocked{0.78f, 0.76f, 0.72f, 1};
constexpr engine::Color kLockedCard{0.9f, 0.88f, 0.84f, 1};

// A null tab, or one whose target graphic is not an Image, is left alone.
void Tint(engine::Button* tab, bool active) {
    if (auto* face = tab ? dynamic_cast<engine::Image*>(tab->targetGraphic) : nullptr)
        face->SetColor(active ? window_widgets::kGold : window_widgets::kPaper);
}

}  // namespace

void GameServiceScreen::Start() {
    // Opened by the local service; another one shows its own screens.
    auto* service = dynamic_cast<LocalGameService*>(&GameService::Current());
    if (!service) {
        engine::Log::Error("\"{}\" shows the local game service only", kObjectName);
        Close();
        return;
    }
    // Goes before the two fills, as they copy the service's data into the widgets and are not
    // repeated when the tab changes.
    service->Sync();
    FillAchievements(*service);
    FillBoards(*service);
    if (achievementsTab) achievementsTab->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        SetTab(LocalGameService::Tab::Achievements);
    });
    if (leaderboardsTab) leaderboardsTab->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        SetTab(LocalGameService::Tab::Leaderboards);
    });
    // Shared by the close button and the focus scope's cancel, so both ways out sound and act
    // alike.
    auto close = [this] {
        Audio::PlayAction(Audio::Action::OnClickExit);
        Close();
    };
    if (closeButton) closeButton->onClick.Add(close);
    if (focus) focus->onCancel.Add(close);
    // Lets a request that arrives while the screen is open switch its tab; the subscription is
    // kept so that Close can end it.
    tabRequested_ = service->tabRequested.Subscribe([this](LocalGameService::Tab tab) { SetTab(tab); });
    SetTab(service->requestedTab());
    if (window) window->SetActive(true);
}

void GameServiceScreen::SetTab(LocalGameService::Tab tab) {
    tab_ = tab;
    const bool achievements = tab == LocalGameService::Tab::Achievements;
    if (achievementsPage) achievementsPage->SetActive(achievements);
    if (leaderboardsPage) leaderboardsPage->SetActive(!achievements);
    Tint(achievementsTab, achievements);
    Tint(leaderboardsTab, !achievements);
    if (focus) focus->firstSelected = achievements ? achievementsTab : leaderboardsTab;
}

void GameServiceScreen::Close() {
    // Ended first, since the callback captures this screen and must not run once it is being torn
    // down.
    tabRequested_.End();
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // The emptied scene goes too, when it is the one the name finds.
    if (scenes.FindLoaded(LocalGameService::kScreenScene) == gameObject().scene())
        scenes.UnloadScene(LocalGameService::kScreenScene);
    engine::Destroy(&gameObject());
}

void GameServiceScreen::FillAchievements(const LocalGameService& service) {
    const std::vector<AchievementRow> data = AchievementRows(service);
    const std::string locked = StringExtensions::Localize("ACH_LOCKED");
    // Stops at the shorter of the two, so a difference between built rows and achievements can't
    // index past either.
    for (std::size_t i = 0; i < rows.size() && i < data.size(); ++i) {
        const AchievementRow& row = data[i];
        RowWidgets& w = rows[i];
        const bool unlocked = row.unlockedAt.has_value();
        w.card->SetColor(unlocked ? engine::Color::White() : kLockedCard);
        w.badge->SetColor(unlocked ? window_widgets::kGold : kLocked);
        w.name->SetText(row.name);
        w.description->SetText(row.description);
        // Caps the total at the threshold: 130 against 50 reads "50 / 50" with a full bar, while
        // 20 against 50 fills 0.4 of it. A threshold of 0 or less skips the division and fills the
        // bar.
        const long long shown = std::min(row.value, row.threshold);
        w.fill->anchorMax.x = row.threshold > 0 ? static_cast<float>(shown) / static_cast<float>(row.threshold) : 1.0f;
        w.progress->SetText(std::to_string(shown) + " / " + std::to_string(row.threshold));
        w.date->SetText(unlocked ? ServiceDate(*row.unlockedAt) : locked);
    }
}

void GameServiceScreen::FillBoards(const LocalGameService& service) {
    for (BoardWidgets& board : boards) {
        const std::vector<BoardEntry> places = service.Places(board.id);
        for (std::size_t i = 0; i < board.places.size(); ++i) {
            PlaceWidgets& w = board.places[i];
            // With ten place widgets and three entries the first three show and the other seven
            // are hidden. Ranks follow the order in which the service returns the entries.
            const bool shown = i < places.size();
            w.rank->gameObject().SetActive(shown);
            w.value->gameObject().SetActive(shown);
            w.date->gameObject().SetActive(shown);
            if (!shown) continue;
            w.rank->SetText(std::to_string(i + 1) + ".");
            w.value->SetText(std::to_string(places[i].value));
            w.date->SetText(ServiceDate(places[i].time));
        }
        if (board.empty) board.empty->gameObject().SetActive(places.empty());
    }
}
