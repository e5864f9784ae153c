/*
 * Draws the collected log as a window with a checkbox for each kind, a text filter and a Save
 * button, and writes the log to a file on request. The log is only pointed to, so it must outlive
 * the console; before Init, drawing and saving do nothing. Each frame tests the lines against the
 * filter afresh, so a changed filter shows at once.
 */
#include "devtools/debug_console.h"

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

#include <imgui.h>

#include <array>
#include <cstring>

namespace {

// Indexed by LogType, so the order must stay that of the enum.
constexpr std::array<ImU32, kLogTypeCount> kColours{
    IM_COL32(255, 110, 100, 255),  // error
    IM_COL32(255, 150, 60, 255),   // assert
    IM_COL32(250, 215, 90, 255),   // warning
    IM_COL32(225, 225, 225, 255),  // log
    IM_COL32(255, 90, 200, 255),   // exception
};

constexpr std::size_t kFilterCapacity = 128;

}  // namespace

bool DebugConsole::Save(const std::filesystem::path& file) {
    if (!log_) return false;
    const std::filesystem::path path = file.empty() ? engine::DefaultStateDir() / kFileName : file;
    if (!log_->Save(path)) return false;
    savedTo_ = path;
    engine::Log::Info("Console saved to {}", path.string());
    return true;
}

void DebugConsole::Draw() {
    if (!log_) return;
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.05f, io.DisplaySize.y * 0.12f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x * 0.9f, io.DisplaySize.y * 0.6f), ImGuiCond_Appearing);
    ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoCollapse);
    for (std::size_t i = 0; i < filter.shown.size(); ++i) {
        if (i > 0) ImGui::SameLine();
        const std::string_view name = LogTypeName(static_cast<LogType>(i));
        // ImGui needs a closing zero, which a view does not promise, so the name is copied; it may
        // have 15 characters at most.
        char label[16];
        std::memcpy(label, name.data(), name.size());
        label[name.size()] = '\0';
        ImGui::PushStyleColor(ImGuiCol_Text, kColours[i]);
        ImGui::Checkbox(label, &filter.shown[i]);
        ImGui::PopStyleColor();
    }
    ImGui::SameLine();
    if (ImGui::Button("Save")) Save();
    if (!savedTo_.empty()) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", savedTo_.string().c_str());
    }
    // ImGui edits a fixed buffer; the filter keeps what was typed.
    char text[kFilterCapacity] = {};
    // Copies at most 127 characters, and the zeroed buffer supplies the end. A longer filter set
    // from code is shown cut but stays whole until someone types here.
    filter.text.copy(text, kFilterCapacity - 1);
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputTextWithHint("##filter", "filter text", text, kFilterCapacity)) filter.text = text;
    ImGui::Separator();
    ImGui::BeginChild("lines", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const CollectedLog::Line& line : log_->lines()) {
        if (!log_->Passes(line, filter)) continue;
        const std::string_view name = LogTypeName(line.type);
        const std::string_view message = log_->message(line);
        ImGui::PushStyleColor(ImGuiCol_Text, kColours[static_cast<std::size_t>(line.type)]);
        ImGui::TextUnformatted(name.data(), name.data() + name.size());
        ImGui::SameLine(0, 0);
        ImGui::TextUnformatted(": ");
        ImGui::SameLine(0, 0);
        // Printed by its length, since the view's text runs on into the next line's, and
        // unformatted, so a % in a message stays as it is.
        ImGui::TextUnformatted(message.data(), message.data() + message.size());
        ImGui::PopStyleColor();
    }
    // Must come after the last line, which it brings to the bottom edge. The flag is then dropped,
    // so the user can scroll back until Refresh sets it again.
    if (followEnd_) ImGui::SetScrollHereY(1.0f);
    followEnd_ = false;
    ImGui::EndChild();
    ImGui::End();
}
