// The developers' analytics log: every event, one JSON object a line, appended to a local file so
// that a balance run can be read afterwards. Nothing is written unless a run opens it, and never
// while the player has refused consent.
#pragma once

#include "engine/core/event.h"
#include "services/analytics_manager.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

class AnalyticsLog {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.log";

    // Starts appending the facade's events to `path`; a full file moves to `path` + ".1".
    static void Open(const std::filesystem::path& path);
    static void Close();
    static bool isOpen();

    // One line for the record, stamped with the engine clock's date.
    static std::string Line(const AnalyticsRecord& record);

private:
    void Write(const AnalyticsRecord& record);
    // Opens the log for appending.
    bool OpenFile();
    // Moves the full log aside and starts a new one.
    bool Rotate();
    void Fail(const std::string& why);

    std::filesystem::path path_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
    engine::Subscription subscription_;
};
