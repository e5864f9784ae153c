// The line form every authoring source shares: "#" starts a comment, blank lines are dropped,
// words are separated by spaces or tabs, and an indented line belongs to the one above.
#pragma once

#include <string_view>
#include <vector>

struct SourceLine {
    int number = 0;
    bool indented = false;
    std::vector<std::string_view> words;
};

// The words point into `text`.
std::vector<SourceLine> SourceLines(std::string_view text);
