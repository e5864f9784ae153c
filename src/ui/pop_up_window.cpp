#include "ui/pop_up_window.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui/palette.h"

#include <algorithm>

namespace {

// Above every screen's own canvases and windows.
constexpr int kSortingOrder = 500;

}  // namespace

PopUpWindow* PopUpWindow::instance() { return engine::FindSingleton<PopUpWindow>(); }

PopUpWindow& PopUpWindow::Create() {
    engine::Canvas* canvas = engine::CreateCanvas(kObjectName, {1280, 720}, kSortingOrder);
    engine::GameObject* root = &canvas->gameObject();
    auto* window = root->AddComponent<PopUpWindow>();
    engine::BindSingleton(window);
    engine::Image* panel = engine::CreateImage(root, "Panel", "Interface", "panel", {0.5f, 1}, {0, -150}, {620, 120}, kCream);
    panel->type = engine::ImageType::Sliced;
    for (float& b : panel->border) b = 40;
    // A message never keeps a press from the button under it.
    panel->raycastTarget = false;
    window->text_ = engine::CreateText(&panel->gameObject(), "Text", "", 38, {0.5f, 0.5f}, {}, {560, 90}, kInk);
    window->text_->bestFit = true;
    window->text_->minFontSize = 20;
    window->panel_ = &panel->gameObject();
    window->panel_->SetActive(false);
    return *window;
}

int PopUpWindow::Show(std::string_view text, float seconds) {
    PopUpWindow* window = instance();
    if (!window) window = &Create();
    window->queue_.push_back({++window->lastId_, std::string(text), seconds});
    if (window->queue_.size() == 1) window->ShowFront();
    return window->lastId_;
}

std::string_view PopUpWindow::shownText() const {
    return panel_ && panel_->activeSelf() && !queue_.empty() ? std::string_view(queue_.front().text) : std::string_view();
}

bool PopUpWindow::HasWindow(int id) const {
    return std::any_of(queue_.begin(), queue_.end(), [id](const Entry& e) { return e.id == id; });
}

void PopUpWindow::ShowFront() {
    shownFor_ = 0;
    if (queue_.empty()) {
        panel_->SetActive(false);
        return;
    }
    text_->SetText(queue_.front().text);
    panel_->SetActive(true);
}

void PopUpWindow::Update() {
    if (queue_.empty()) return;
    shownFor_ += engine::GameTime().deltaTime;
    if (shownFor_ < queue_.front().DuringTime) return;
    queue_.pop_front();
    ShowFront();
}

void PopUpWindow::OnDestroy() { engine::UnbindSingleton(this); }
