/*
 * Keeps a set of button windows and draws the active one. Showing a new window stores it and
 * activates it through Show(id, visible), which moves ids between active_ and queue_; Close and
 * Remove go through it too. An id is never both active and queued, and active_ is 0 when nothing
 * is up. Draw only notes clicks while the ImGui window is open and acts on them afterwards.
 */
#include "devtools/modal_window.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kButtonWidth = 190;
constexpr float kButtonHeight = 36;

}  // namespace

ModalWindow* ModalWindow::instance() { return engine::FindSingleton<ModalWindow>(); }

void ModalWindow::Awake() { engine::BindSingletonIfNone(this); }

void ModalWindow::OnDestroy() { engine::UnbindSingleton(this); }

int ModalWindow::Show(std::string_view title, std::vector<ButtonInfo> buttons) {
    // The ID becomes the button's place in the list, whatever the caller had put there.
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i].ID = static_cast<int>(i);
    // Ids start at 1, which leaves 0 free to mean "no window" in active_.
    windows_.push_back({++lastId_, std::string(title), std::move(buttons), kDefaultLinesCount});
    Show(lastId_, true);
    return lastId_;
}

void ModalWindow::Show(int id, bool visible) {
    if (!Find(id)) return;
    // Dropping the id first keeps it from being queued twice: with 1 active and 2 queued, showing
    // 2 empties the queue, then queues 1 and makes 2 active.
    std::erase(queue_, id);
    if (visible) {
        if (active_ == id) return;
        if (active_ != 0) queue_.push_back(active_);
        active_ = id;
        return;
    }
    // A window that was only waiting has already left the queue above, and the active one stays
    // up.
    if (active_ != id) return;
    active_ = 0;
    if (!queue_.empty()) {
        active_ = queue_.back();
        queue_.pop_back();
    }
}

bool ModalWindow::HasWindow(int id) const {
    return std::any_of(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
}

void ModalWindow::SetDialogLinesCount(int id, int n) {
    // At least 1, because Draw takes a remainder by this number.
    if (Window* w = Find(id)) w->linesCount = std::max(1, n);
}

void ModalWindow::Remove(int id) {
    // Hiding comes first, while Find still knows the id; otherwise active_ would go on naming an
    // erased window and the queued one would not come up.
    Show(id, false);
    std::erase(queue_, id);
    std::erase_if(windows_, [id](const Window& w) { return w.id == id; });
}

const ModalWindow::Window* ModalWindow::active() const {
    for (const Window& w : windows_)
        if (w.id == active_) return &w;
    return nullptr;
}

void ModalWindow::Press(std::size_t index) {
    const Window* window = active();
    if (!window || index >= window->buttons.size()) return;
    // The press may show, hide or remove windows, this one among them.
    const std::function<void()> press = window->buttons[index].OnClickEvent;
    // The last use of `window`: the press below can change windows_ and leave the pointer
    // dangling.
    engine::Log::Info("Debug button \"{}\" pressed", window->buttons[index].Name);
    if (press) press();
}

void ModalWindow::Close() {
    if (active_ != 0) Show(active_, false);
}

ModalWindow::Window* ModalWindow::Find(int id) {
    for (Window& w : windows_)
        if (w.id == id) return &w;
    return nullptr;
}

void ModalWindow::Draw() {
    const Window* window = active();
    if (!window) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    // A window that comes up takes the keyboard, so its buttons are reached without the pointer.
    if (drawnId_ != window->id) ImGui::SetNextWindowFocus();
    drawnId_ = window->id;
    char label[96];
    // ImGui takes the window's identity from "###modal", so titles that fit the buffer beside it
    // share one ImGui window.
    std::snprintf(label, sizeof label, "%s###modal", window->title.c_str());
    ImGui::Begin(label, nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
    // The size is no valid index, so it stands for "nothing pressed".
    std::size_t pressed = window->buttons.size();
    for (std::size_t i = 0; i < window->buttons.size(); ++i) {
        // With 2 buttons a line, indices 0, 2 and 4 start a line and the odd ones join them.
        if (i % static_cast<std::size_t>(window->linesCount) != 0) ImGui::SameLine();
        // The index as id keeps buttons with equal names apart.
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(window->buttons[i].Name.c_str(), ImVec2(kButtonWidth, kButtonHeight))) pressed = i;
        ImGui::PopID();
    }
    ImGui::Separator();
    const bool close = ImGui::Button("Close", ImVec2(kButtonWidth, kButtonHeight)) ||
                       (ImGui::IsWindowFocused() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape)));
    ImGui::End();
    // After End: a press may change the windows.
    if (pressed < window->buttons.size())
        Press(pressed);
    else if (close)
        Close();
}
