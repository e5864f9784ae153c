// The log text the debug panel has collected: each line as "\n" + kind + ": " + message, kept to
// at most kMaxCharacters. When a line would pass the bound, everything collected so far is cleared
// first, so the console never grows without end in a long run; a single line longer than the bound
// is cut to it.
#pragma once

#include "devtools/log_handler.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CollectedLog {
public:
    static constexpr std::size_t kMaxCharacters = 10000;

    struct Line {
        LogType type = LogType::Log;
        // Where the line's message starts and ends in text().
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    // What the console shows of the lines: the kinds shown and a piece of text they must hold
    // (any case); an empty piece lets every line through.
    struct Filter {
        std::array<bool, kLogTypeCount> shown{true, true, true, true, true};
        std::string text;
    };

    void Add(LogType type, std::string_view message);
    void Clear();

    // The collected text (the panel's `s`).
    const std::string& text() const { return s_; }
    // Characters collected since the last clearing (`counletter`).
    std::size_t counletter() const { return s_.size(); }
    const std::vector<Line>& lines() const { return lines_; }
    std::string_view message(const Line& line) const;
    bool Passes(const Line& line, const Filter& filter) const;

    // Writes the collected lines, one "Kind: message" each, to `file` (its folder made if
    // missing); false, with a warning, when it cannot.
    bool Save(const std::filesystem::path& file) const;

private:
    std::string s_;
    std::vector<Line> lines_;
};
