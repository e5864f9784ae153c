#include "game/age_controller.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/start_up_loader.h"
#include "progress/progress.h"

#include <algorithm>
#include <cmath>
#include <string>

int AgeController::AgeOf(int entry) { return entry >= kFirstAgeEntry && entry <= 101 ? 102 - entry : 0; }

void AgeController::OnEnable() {
    Progress::game().showAge = true;
    engine::Scene* active = engine::Engine::Get().scenes().activeScene();
    if (!active || active->name() != "Splash") {
        if (obj) obj->SetActive(false);
    }
    if (startUpLoader) startUpLoader->SetEnabled(true);
    if (!bound_) {
        bound_ = true;
        if (confirmButton) confirmButton->onClick.Add([this] {
            Audio::PlayAction(Audio::Action::OnClick);
            Click();
        });
        if (scroll) {
            scroll->onBeginDrag.Add([this] { Scrolling(true); });
            scroll->onEndDrag.Add([this] { Scrolling(false); });
        }
    }
    Layout();
}

void AgeController::Layout() {
    positions_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        engine::GameObject* entry = entries[i];
        const float offset = entry->GetComponent<engine::RectTransform>() ? entry->transform().localPosition().x : 0.0f;
        entry->transform().SetLocalPosition({-offset, -50.0f * static_cast<float>(i), 0});
        positions_.push_back(50.0f * static_cast<float>(i));
        const int index = static_cast<int>(i);
        if (engine::GameObject* label = entry->FindChild("Text")) {
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(index < kFirstAgeEntry ? "" : (index == kEntries - 1 ? "-" : std::to_string(102 - index)));
        }
        if (auto* picture = entry->GetComponent<engine::Image>()) picture->SetEnabled(index >= kFirstAgeEntry);
    }
    ready_ = !positions_.empty();
}

void AgeController::FixedUpdate() {
    if (!ready_ || !content || !scroll) return;
    const bool canConfirm = selected_ > 0;
    if (confirmButton) confirmButton->gameObject().SetActive(canConfirm);
    if (confirmInactive) confirmInactive->SetActive(!canConfirm);

    const float height = content->anchoredPosition().y;
    int nearest = 0;
    for (std::size_t i = 1; i < positions_.size(); ++i)
        if (std::fabs(positions_[i] - height) < std::fabs(positions_[static_cast<std::size_t>(nearest)] - height))
            nearest = static_cast<int>(i);
    selected_ = nearest;

    if (!scrolling_ && (height < positions_.front() || height > positions_.back())) scroll->StopMovement();
    if (!scrolling_ && scroll->velocity.Length() < 400.0f) {
        scroll->StopMovement();
        const float t = std::clamp(snapSpeed * engine::GameTime().fixedDeltaTime, 0.0f, 1.0f);
        const float s = 3 * t * t - 2 * t * t * t;
        const float target = positions_[static_cast<std::size_t>(selected_)];
        content->SetAnchoredPosition({content->anchoredPosition().x, height + (target - height) * s});
    }
}

void AgeController::Step(int by) {
    if (!content || !scroll || positions_.size() <= static_cast<std::size_t>(kFirstAgeEntry)) return;
    const int from = std::max(selected_, kFirstAgeEntry - 1);
    selected_ = std::clamp(from + by, kFirstAgeEntry, static_cast<int>(positions_.size()) - 1);
    scroll->StopMovement();
    content->SetAnchoredPosition({content->anchoredPosition().x, positions_[static_cast<std::size_t>(selected_)]});
}

void AgeController::Click() {
    Progress::Game& g = Progress::game();
    g.yourAge = AgeOf(selected_);
    g.showAge = true;
    g.showGDPRads = true;
    g.GDPRads = "0";
    if (obj) obj->SetActive(false);
    if (startUpLoader) startUpLoader->SetEnabled(true);
}
