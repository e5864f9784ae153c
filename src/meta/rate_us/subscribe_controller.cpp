#include "meta/rate_us/subscribe_controller.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/text.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "services/analytics_manager.h"
#include "services/web_address.h"

#include <string>

namespace {

constexpr const char* kLabels[] = {"youtube", "facebook", "instagram"};

bool& Paid(SubscribeController::Page page) {
    Progress::Settings& settings = Progress::settings();
    bool* paid[] = {&settings.SubsYouTube, &settings.SubsFaceBook, &settings.SubsInstagram};
    return *paid[page];
}

}  // namespace

int SubscribeController::Prize(Page page) const {
    const int prizes[] = {PrizeYouTube, PrizeFaceBook, PrizeInstagram};
    return prizes[page];
}

bool SubscribeController::IsPaid(Page page) { return Paid(page); }

void SubscribeController::OnEnable() {
    for (std::size_t i = 0; i < kPages; ++i) {
        const auto page = static_cast<Page>(i);
        prizeTexts[i]->SetText("+" + std::to_string(Prize(page)));
        checkMarks[i]->SetActive(IsPaid(page));
        bindings_.push_back(pageButtons[i]->onClick.Subscribe([this, page] { OnPage(page); }));
    }
    bindings_.push_back(showButton->onClick.Subscribe([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        ShowPanel(true);
    }));
    bindings_.push_back(closeButton->onClick.Subscribe([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        ShowPanel(false);
    }));
    bindings_.push_back(focus->onCancel.Subscribe([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        ShowPanel(false);
    }));
}

void SubscribeController::OnDisable() { bindings_.clear(); }

void SubscribeController::ShowPanel(bool show) { panel->SetActive(show); }

void SubscribeController::OnPage(Page page) {
    if (!IsPaid(page)) {
        saturating::AddTo(Progress::game().currency, Prize(page));
        Paid(page) = true;
        Progress::Save();
    }
    Audio::PlayAction(Audio::Action::OnClick);
    AnalyticsManager::LogEvent("subscribed", "subscribed", kLabels[page], -1);
    OpenWebAddress(urls[page]);
    StartRoutine(ShowCheckMark(page));
}

engine::Routine SubscribeController::ShowCheckMark(Page page) {
    co_await engine::WaitRealSeconds{kCheckDelay};
    checkMarks[page]->SetActive(true);
}
