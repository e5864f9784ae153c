/*
 * Runs the fades, the waits and the ending that the comics share. A press only raises a counter,
 * and each routine compares it with the value it was given to see whether to finish early.
 */
#include "meta/comics/comic_reader.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace {

// Float steps of 0.02 land a hair below 1 after fifty of them.
constexpr float kOpaque = 1 - 1e-4f;

}  // namespace

void ComicReader::Leave() {
    // The end button and Escape may both lead here, but `OnEnd` must run once.
    if (left_) return;
    left_ = true;
    OnEnd();
}

void ComicReader::Update() {
    if (!reading_) return;
    engine::Input& input = engine::Engine::Get().input();
    if (input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::Space)) Advance();
}

void ComicReader::SetOpacity(int index, float alpha) {
    _images[index]->SetColor({1, 1, 1, alpha});
    // The caption list may be shorter than the panels or hold nulls.
    if (index < static_cast<int>(Texts.size()) && Texts[index]) {
        engine::Color c = Texts[index]->color();
        c.a = alpha;
        Texts[index]->SetColor(c);
    }
}

engine::Routine ComicReader::FadeIn(int index, int since) {
    // A speed of zero or less would never end the loop, so the panel then appears in one step.
    const float step = _speed > 0 ? _speed : 1;
    float alpha = _images[index]->color().a;
    while (alpha < 1) {
        alpha = advances_ != since ? 1 : std::min(1.0f, alpha + step);
        // At 0.02 a frame, a clear panel takes fifty steps. Snapping to exactly 1 also satisfies
        // `Drawn`.
        if (alpha > kOpaque) alpha = 1;
        SetOpacity(index, alpha);
        // The next panel starts in the frame after this one is whole.
        if (alpha >= 1) break;
        co_await engine::WaitFrames{1};
    }
}

bool ComicReader::Drawn(int index) const { return _images[index]->color().a >= 1; }

engine::Routine ComicReader::StartDelay(int since) {
    const double end = engine::GameTime().time + kStartDelay;
    while (engine::GameTime().time < end && advances_ == since) co_await engine::WaitFrames{1};
}

void ComicReader::ShowEnd(engine::Button& button) {
    // From here on Return and Space no longer count as advances in `Update`.
    reading_ = false;
    button.gameObject().SetActive(true);
    if (engine::EventSystem* events = engine::EventSystem::current()) events->focus().SetFocus(button);
}
