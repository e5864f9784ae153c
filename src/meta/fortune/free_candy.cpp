/*
 * Pays one candy for a watched video and keeps the button in step with the wait. GrantCandy stores
 * the watched time in the progress, ReadLastVideo takes it back from there, and Update works out
 * from it whether the offer is open. The advert's callbacks may find the component gone, so the
 * payment uses only the progress, while the display goes through the reference.
 */
#include "meta/fortune/free_candy.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/video_offer_wait.h"
#include "garage/windows/video_sound.h"
#include "garage/windows/video_stamp.h"
#include "progress/progress.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"
#include "ui/pop_up_window.h"

namespace {

using Vantiro::Analytics::AnalyticsEvent::fortune_clicks;

constexpr float kNoVideoSeconds = 2;

engine::DateTime Now() { return engine::Engine::Get().clock().Now(); }

// Paid even when the wheel was closed while the video played.
void GrantCandy() {
    Progress::Game& game = Progress::game();
    game.candy += 1;
    game.lastVideoWatchedTime = video_stamp::Format(Now());
    AnalyticsManager::LogEvent(fortune_clicks::free_candies_received);
}

}  // namespace

void FreeCandy::Awake() {
    if (videoButton) videoButton->onClick.Add([this] { OnVideoClick(); });
}

void FreeCandy::OnEnable() { ReadLastVideo(); }

void FreeCandy::Update() { UpdateButton(); }

void FreeCandy::ReadLastVideo() {
    lastTime_ = video_offer_wait::ReadLastWatched(Progress::game().lastVideoWatchedTime, Now(), "FreeCandy", "candy");
    shownSeconds_ = -2;
    UpdateButton();
}

void FreeCandy::UpdateButton() {
    const bool ready = video_offer_wait::ShowWait(lastTime_, Now(), kCooldownSeconds, shownSeconds_, caption);
    // Logged only on the change from waiting to ready, so an offer that stays open for many frames
    // counts as one view.
    if (ready && !ready_) AnalyticsManager::LogEvent(fortune_clicks::free_candies_viewed);
    ready_ = ready;
    if (videoButton && videoButton->interactable() != ready_) videoButton->SetInteractable(ready_);
}

void FreeCandy::OnVideoClick() {
    // The offer is tested first, so a press during the wait never reaches the press guard.
    if (!ready_ || !press_.Accept(engine::Engine::Get().clock().RealTime())) return;
    Audio::PlayAction(Audio::Action::OnClick);
    AnalyticsManager::LogEvent(fortune_clicks::free_candies_clicked);
    auto resume = PauseSoundForVideo();
    engine::Ref<FreeCandy> self(this);
    AdvertWrapper::instance().ShowTarnVideo(
        [self, resume](bool watched) {
            if (watched) GrantCandy();
            resume();
            if (FreeCandy* offer = self.Get()) {
                // Must follow GrantCandy: it reads the time just stored, and with the old time the
                // button would be ready again at once.
                offer->ReadLastVideo();
                if (offer->onCandyReceived) offer->onCandyReceived();
            }
        },
        [self, resume] {
            resume();
            if (self.Get()) PopUpWindow::Show(StringExtensions::Localize("NO VIDEO"), kNoVideoSeconds);
        },
        nullptr, kPlacement);
}
