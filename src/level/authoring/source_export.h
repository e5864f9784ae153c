// One export of a folder of pattern sources into a folder of game files: every pattern file,
// "Level.xml", the endless pool "LevelEndless.xml" and its enemy rules "EndlessAIs.xml". What
// cannot be exported is named in `errors` ("file: what is wrong") and nothing is written for
// it; every file is written whole under a temporary name and then put in place.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct SourceExport {
    static constexpr const char* kEndlessFile = "LevelEndless.xml";
    static constexpr const char* kEndlessAIsFile = "EndlessAIs.xml";

    // File names written into the output folder.
    std::set<std::string> written;
    std::vector<std::string> errors;
    // False when anything was left out or could not be written.
    bool ok = true;

    // Builds the patterns in the running engine, exports them and takes them down again.
    static SourceExport Run(const std::filesystem::path& sources, const std::filesystem::path& out);
};
