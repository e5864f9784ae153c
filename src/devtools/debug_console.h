// The debug panel's log console: the collected lines, coloured by kind, filtered by kind and by a
// piece of text, saved on request to "console.log" in the state folder. Made by the panel the
// first time its CONSOLE button is pressed; drawn with Dear ImGui while it is active.
#pragma once

#include "devtools/collected_log.h"
#include "engine/core/component.h"

#include <filesystem>

class DebugConsole : public engine::Component {
public:
    static constexpr const char* kObjectName = "Console";
    static constexpr const char* kFileName = "console.log";

    CollectedLog::Filter filter;

    void Init(const CollectedLog& log) { log_ = &log; }
    // New lines came: the view follows them to the end.
    void Refresh() { followEnd_ = true; }
    // Saves the collected lines to `file` (default: the state folder's console.log) and logs where.
    bool Save(const std::filesystem::path& file = {});
    const std::filesystem::path& savedTo() const { return savedTo_; }

    // Dear ImGui calls; only from the developer overlay.
    void Draw();

private:
    const CollectedLog* log_ = nullptr;
    std::filesystem::path savedTo_;
    bool followEnd_ = true;
};
