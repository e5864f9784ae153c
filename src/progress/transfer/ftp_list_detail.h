// One entry of a remote folder listing, read from one line of a detailed ("ls -l" style) listing.
#pragma once

#include "engine/core/clock.h"
#include "progress/config_settings.h"

#include <optional>
#include <string>
#include <string_view>

struct ConfigSettings::FTPListDetail {
    std::string Dir;
    std::string Permission;
    std::string Filecode;
    std::string Owner;
    std::string Group;
    // 0 when the column is not a number that fits.
    int Size = 0;
    std::string Month;
    std::string Day;
    std::string YearTime;
    std::string Name;
    // Left for the caller.
    std::string FullPath;

    // Nothing for a line that is not a listing entry ("total 12", an empty line).
    static std::optional<FTPListDetail> Parse(std::string_view line);

    bool IsDirectory() const { return Dir == "d" || Dir == "D"; }
    // The entry's date as the server wrote it: a time of day in the current year (of the
    // engine's clock), or a year at midnight. Nothing when the columns do not make a date.
    std::optional<engine::DateTime> Date() const;
    // "Dir Permission Filecode Owner Group Size MM/dd/yyyy Name".
    std::string ToString() const;
};
