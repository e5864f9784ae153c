#include "ui/reminder_toast.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "services/reminder_toasts.h"
#include "ui/palette.h"

namespace {

// Above every screen, its windows and the pop-up message.
constexpr int kSortingOrder = 600;

struct ToastListener {
    engine::Subscription subscription;
};

}  // namespace

void ReminderToast::Plug() {
    ToastListener& listener = engine::OwnedSingleton<ToastListener>();
    if (listener.subscription.active()) return;
    listener.subscription = ReminderToasts::requested().Subscribe(&ReminderToast::Show);
}

ReminderToast* ReminderToast::instance() { return engine::FindSingleton<ReminderToast>(); }

ReminderToast& ReminderToast::Create() {
    engine::Canvas* canvas = engine::CreateCanvas(kObjectName, {1280, 720}, kSortingOrder);
    engine::GameObject* root = &canvas->gameObject();
    engine::DontDestroyOnLoad(root);
    auto* toast = root->AddComponent<ReminderToast>();
    engine::BindSingleton(toast);
    engine::Image* strip =
        engine::CreateImage(root, "Strip", "Interface", "panel", {0.5f, 1}, {0, -58}, {500, 104}, kCream);
    strip->type = engine::ImageType::Sliced;
    for (float& b : strip->border) b = 60;
    strip->borderScale = 0.5f;
    // A reminder never keeps a press from the button under it.
    strip->raycastTarget = false;
    toast->title_ = engine::CreateText(&strip->gameObject(), "Title", "", 20, {0.5f, 0.5f}, {0, 28}, {440, 24}, kInk);
    toast->text_ = engine::CreateText(&strip->gameObject(), "Text", "", 20, {0.5f, 0.5f}, {0, -8}, {450, 48}, kInk);
    for (engine::Text* t : {toast->title_, toast->text_}) {
        t->bestFit = true;
        t->minFontSize = 14;
    }
    toast->strip_ = &strip->gameObject();
    toast->strip_->SetActive(false);
    return *toast;
}

void ReminderToast::Show(std::string_view title, std::string_view text) {
    ReminderToast* toast = instance();
    if (!toast) toast = &Create();
    toast->queue_.push_back({std::string(title), std::string(text)});
    if (toast->queue_.size() == 1) toast->ShowFront();
}

std::string_view ReminderToast::shownText() const {
    return strip_ && strip_->activeSelf() && !queue_.empty() ? std::string_view(queue_.front().text)
                                                              : std::string_view();
}

void ReminderToast::ShowFront() {
    shownFor_ = 0;
    if (queue_.empty()) {
        strip_->SetActive(false);
        return;
    }
    title_->SetText(queue_.front().title);
    text_->SetText(queue_.front().text);
    strip_->SetActive(true);
}

void ReminderToast::Update() {
    if (queue_.empty()) return;
    shownFor_ += engine::GameTime().unscaledDeltaTime;
    if (shownFor_ < kShownSeconds) return;
    queue_.pop_front();
    ShowFront();
}

void ReminderToast::OnDestroy() { engine::UnbindSingleton(this); }
