/*
 * Runs the screen through a spin. The button leads through FakeSpin to FakeSpinning, which plays
 * the eating and the flash before it calls DoSpin. The wheel's events then take over:
 * OnSpinStarted spends the candy and saves, and OnSpinEnded shows the prize and starts a routine
 * that waits for the animations. That routine ends in UpdateValues, which reads the counters from
 * the progress again and unlocks the spin and close buttons locked at the start.
 */
#include "meta/fortune/fortune_view.h"

#include "audio/audio.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/fortune/fortune.h"
#include "meta/fortune/fortune_sector.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "ui/tween_scale.h"

#include <string>

namespace {

constexpr float kGrey = 0.5f;

bool Playing(const engine::Animation* animation) { return animation && animation->isPlaying(); }

void Play(engine::Animation* animation, const char* clip = FortuneView::kClip) {
    if (animation) animation->Play(clip);
}

// Sampling time 0 puts the object back on its first keys: the creature upright, the flash
// transparent.
void Rewind(engine::Animation* animation) {
    if (!animation || !animation->clip(FortuneView::kClip)) return;
    animation->Stop();
    animation->Sample(FortuneView::kClip, 0);
}

engine::Animation* WinAnimation(const FortuneView& view, FortuneSector::SectorType type) {
    switch (type) {
        case FortuneSector::SectorType::Coins: return view.winCoins;
        case FortuneSector::SectorType::Berserk: return view.winBerserk;
        case FortuneSector::SectorType::Repair: return view.winRepair;
        case FortuneSector::SectorType::Revive: return view.winRevive;
    }
    return nullptr;
}

}  // namespace

void FortuneView::Show(std::function<void()> callbackClose) {
    callbackClose_ = std::move(callbackClose);
    gameObject().SetActive(true);
}

void FortuneView::Awake() {
    // The colour is read before any spin greys the button, since UpdateValues restores it from
    // here.
    if (const engine::Image* face = spinButton ? spinButton->gameObject().GetComponent<engine::Image>() : nullptr)
        spinColor_ = face->color();
    if (spinButton) spinButton->onClick.Add([this] { FakeSpin(); });
    if (creatureButton) creatureButton->onClick.Add([this] { PlayClick(); });
    if (focus) focus->onCancel.Add([this] {
        if (Fortune* wheel = fortune.Get()) wheel->Close();
    });
}

void FortuneView::OnEnable() {
    if (Fortune* wheel = fortune.Get()) {
        started_ = wheel->OnSpinStarted.Subscribe([this] { OnSpinStarted(); });
        ended_ = wheel->OnSpinEnded.Subscribe([this](int sector) { OnSpinEnded(sector); });
    }
    Play(eyes);
    Play(smile);
    UpdateValues();
}

void FortuneView::OnDisable() {
    started_.End();
    ended_.End();
    // The callback is empty until the first Show, and calling an empty std::function throws.
    if (callbackClose_) callbackClose_();
}

void FortuneView::Update() {
    // The stop's highlight and the start's flash share the wheel's face: one at a time.
    if (showSector && spinStart) {
        showSector->gameObject().SetActive(!spinStart->isPlaying());
        spinStart->gameObject().SetActive(!showSector->isPlaying());
    }
}

void FortuneView::ShowCount(engine::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}

void FortuneView::SetCloseAllowed(bool allowed) {
    if (closeButton) closeButton->SetInteractable(allowed);
}

void FortuneView::ShowCandies() {
    const int candy = Progress::game().candy;
    ShowCount(candyText, candy);
    if (noCandyHint) noCandyHint->SetActive(candy <= 0);
    if (Fortune* wheel = fortune.Get(); wheel && !wheel->isSpinning()) wheel->canSpin = candy > 0;
}

void FortuneView::UpdateValues() {
    hide = true;
    const Progress::Game& game = Progress::game();
    // Remembers the coins on screen, so that CoinCounter can count up from them after the progress
    // holds the new sum.
    shownCoins_ = game.currency;
    ShowCount(coinsText, game.currency);
    ShowCount(berserkText, game.boostBerserk);
    ShowCount(repairText, game.boostRepair);
    ShowCount(reviveText, game.boostRevive);
    ShowCandies();
    if (spinButton) {
        if (auto* face = spinButton->gameObject().GetComponent<engine::Image>()) face->SetColor(spinColor_);
        spinButton->SetInteractable(true);
    }
    if (spinPulse) spinPulse->SetEnabled(true);
    SetCloseAllowed(true);
}

// Works from the stored colour, not the current one, so greying twice in a spin, from FakeSpinning
// and again from OnSpinStarted, doesn't darken the button further.
void FortuneView::GreySpinButton() {
    if (!spinButton) return;
    if (auto* face = spinButton->gameObject().GetComponent<engine::Image>())
        face->SetColor({spinColor_.r * kGrey, spinColor_.g * kGrey, spinColor_.b * kGrey, spinColor_.a});
    if (spinPulse) spinPulse->SetEnabled(false);
    // The pulse may stop in mid-swing with the button enlarged, so the scale is reset once the
    // pulse is off.
    spinButton->transform().SetLocalScale({1, 1});
    spinButton->SetInteractable(false);
}

void FortuneView::FakeSpin() {
    Fortune* wheel = fortune.Get();
    if (!wheel || wheel->isSpinning() || wheel->isDraging() || !wheel->canSpin || !wheel->tableSpins()) return;
    if (Progress::game().candy <= 0) return;
    StartRoutine(FakeSpinning());
}

engine::Routine FortuneView::FakeSpinning() {
    Fortune* wheel = fortune.Get();
    wheel->canSpin = false;
    GreySpinButton();
    Audio::PlayAction(Audio::Action::OnPressSpin);
    hide = false;
    SetCloseAllowed(false);
    // Only the display drops here: with 5 candies it shows 4 while the progress still holds 5,
    // until OnSpinStarted takes one.
    ShowCount(candyText, Progress::game().candy - 1);
    if (eatCandy) {
        eatCandy->Play(kClip);
        bool heard = false;
        while (eatCandy->isPlaying()) {
            // The time stays past the mark for the rest of the clip, so the flag keeps the sound
            // to one play.
            if (!heard && eatCandy->time() > kEatSoundAt) {
                Audio::PlayAction(Audio::Action::OnFlaffyEatCandy);
                heard = true;
            }
            co_await engine::WaitFrames{1};
        }
    }
    if (spinStart) {
        spinStart->Play(kClip);
        const engine::AnimationClip* clip = spinStart->clip(kClip);
        // Half of the 0.6 s flash is 0.3 s, so DoSpin is called while the flash is still fading
        // out.
        co_await engine::WaitRealSeconds{clip ? clip->length / 2 : 0};
    }
    // Cleared at the top of this routine to hold off other spins, and set again just before
    // DoSpin.
    wheel->canSpin = true;
    wheel->DoSpin();
    Play(lamps, kLampRotation);
}

void FortuneView::OnSpinStarted() {
    if (Fortune* wheel = fortune.Get()) wheel->canSpin = false;
    // A fling as much as the button: the prize is shown before the wheel may close.
    hide = false;
    SetCloseAllowed(false);
    Progress::Game& game = Progress::game();
    saturating::AddTo(game.candy, -1);
    // Spent for good, even if the game goes while the wheel turns.
    Progress::Save();
    ShowCount(candyText, game.candy);
    GreySpinButton();
    Play(eyesRotate);
}

void FortuneView::OnSpinEnded(int sector) {
    Rewind(eyesRotate);
    Rewind(spinStart);
    Play(showSector);
    Play(lamps, kLampWin);
    const Fortune* wheel = fortune.Get();
    const FortuneSector* won = wheel && sector >= 0 && sector < static_cast<int>(wheel->sectors.size())
                                   ? wheel->sectors[static_cast<std::size_t>(sector)].Get()
                                   : nullptr;
    // Without a valid sector there is no prize to wait for, so the screen is unlocked at once
    // instead of staying greyed.
    if (!won) {
        UpdateValues();
        return;
    }
    const bool coins = won->sectorType == FortuneSector::SectorType::Coins;
    // A sector of 500 coins reads "+500"; a booster sector reads "+1" whatever its amount.
    if (winText) winText->SetText("+" + std::to_string(coins ? won->amount : 1));
    Play(WinAnimation(*this, won->sectorType));
    StartRoutine(coins ? CoinCounter() : WaitForAnimations());
}

engine::Routine FortuneView::CoinCounter() {
    while (Playing(winCoins)) co_await engine::WaitFrames{1};
    Audio::PlayAction(Audio::Action::OnFortuneCoins);
    Audio::PlayAction(Audio::Action::OnFortuneScore);
    const int goal = Progress::game().currency;
    int shown = shownCoins_;
    // Integer division: a win of 500 counts by 25 in 20 steps. A win of 45 counts by 2 and
    // overshoots by one after 23 steps, which the ShowCount after the loop corrects.
    const int step = (goal - shown) / kCoinSteps;
    // A win under 20 coins has no step to count by: it is shown at once.
    while (step > 0 && shown < goal) {
        shown += step;
        ShowCount(coinsText, shown);
        co_await engine::WaitFrames{1};
        const float frame = engine::Engine::Get().time().unscaledDeltaTime;
        const float fps = frame > 0 ? 1 / frame : 0;
        // The extra frame keeps the pace similar: 20 steps take about 0.67 s both at 30 fps and at
        // 60 fps. A frame time of 0 gives fps 0 and no extra wait.
        if (fps > 30 && fps != 40) co_await engine::WaitFrames{1};
    }
    ShowCount(coinsText, goal);
    // Must come before the focus call, because it makes the spin button interactable again.
    UpdateValues();
    FocusSpinButton();
}

engine::Routine FortuneView::WaitForAnimations() {
    Audio::PlayAction(Audio::Action::OnFlaffyResult);
    // Waiting for them in turn lasts as long as the longest: after the highlight's 1.5 s, only the
    // rest of the 1.8 s prize clip remains. Missing or idle animations are passed over.
    for (engine::Animation* animation : {showSector, winCoins, winBerserk, winRepair, winRevive})
        while (Playing(animation)) co_await engine::WaitFrames{1};
    UpdateValues();
    FocusSpinButton();
}

// The disabled button lost the keyboard's focus during the spin: the next spin is one Enter away.
void FortuneView::FocusSpinButton() {
    if (engine::EventSystem* events = engine::EventSystem::current(); events && spinButton)
        events->focus().SetFocus(*spinButton);
}

void FortuneView::PlayClick() {
    const double now = engine::Engine::Get().clock().RealTime();
    // The starting value of -1 lets the first click through. Ignored clicks don't move the time:
    // after a sound at 5.0 s, a click at 5.6 s is dropped and one at 6.0 s is heard.
    if (clickDt_ >= 0 && now - clickDt_ < kClickPause) return;
    clickDt_ = now;
    Audio::PlayAction(Audio::Action::OnFlaffyClick);
}
