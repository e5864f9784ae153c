#include "score.h"

#include <cctype>
#include <sstream>

namespace {

// "c4" = 60, "f#3", "bb2"; plain numbers are MIDI keys.
bool ParseKey(const std::string& token, int& key) {
    if (token.empty()) return false;
    if (std::isdigit(static_cast<unsigned char>(token[0]))) {
        key = std::stoi(token);
        return key >= 0 && key < 128;
    }
    static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(token[0])));
    if (letter < 'a' || letter > 'g') return false;
    int k = kBase[letter - 'a'];
    std::size_t i = 1;
    if (i < token.size() && token[i] == '#') ++k, ++i;
    else if (i < token.size() && token[i] == 'b' && i + 1 < token.size()) --k, ++i;
    if (i >= token.size()) return false;
    key = (std::stoi(token.substr(i)) + 1) * 12 + k;
    return key >= 0 && key < 128;
}

struct Cursor {
    double beat = 0;
    int velocity = 100;
    double gate = 0.92;
};

bool ParseNotes(const std::string& rest, int channel, Cursor& cursor, Score& score) {
    std::istringstream in(rest);
    std::string first;
    int times = 1;
    std::vector<std::string> tokens;
    for (std::string t; in >> t;) tokens.push_back(t);
    if (!tokens.empty() && tokens[0].size() > 2 && tokens[0][0] == 'x' && tokens[0].back() == ':') {
        times = std::stoi(tokens[0].substr(1, tokens[0].size() - 2));
        tokens.erase(tokens.begin());
    }
    for (int n = 0; n < times; ++n) {
        for (const std::string& token : tokens) {
            if (token == "|") continue;
            if (token[0] == 'v' && token.size() > 1 && std::isdigit(static_cast<unsigned char>(token[1]))) {
                cursor.velocity = std::stoi(token.substr(1));
                continue;
            }
            const auto colon = token.find(':');
            if (colon == std::string::npos) return false;
            const double beats = std::stod(token.substr(colon + 1));
            const std::string keys = token.substr(0, colon);
            if (keys != "r") {
                std::istringstream chord(keys);
                for (std::string k; std::getline(chord, k, '+');) {
                    ScoreNote note;
                    note.channel = channel;
                    if (!ParseKey(k, note.key)) return false;
                    note.velocity = cursor.velocity;
                    note.start = cursor.beat;
                    note.length = beats * cursor.gate;
                    score.notes.push_back(note);
                }
            }
            cursor.beat += beats;
        }
    }
    return true;
}

}  // namespace

bool ParseScore(std::string_view text, Score& score, std::string& error) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    Cursor cursors[16];
    int channel = -1;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Sharps use '#', so only a line starting with it is a comment.
        if (auto first = line.find_first_not_of(" \t"); first != std::string::npos && line[first] == '#') continue;
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        bool ok = true;
        try {
            if (key == "tempo") ok = (in >> score.tempo) && score.tempo > 0;
            else if (key == "bars") ok = (in >> score.bars) && score.bars > 0;
            else if (key == "tail") ok = static_cast<bool>(in >> score.tail);
            else if (key == "channel") {
                ScoreChannel c;
                ok = (in >> c.channel) && c.channel >= 0 && c.channel < 16;
                for (std::string option; ok && in >> option;) {
                    if (option == "program") ok = static_cast<bool>(in >> c.program);
                    else if (option == "volume") ok = static_cast<bool>(in >> c.volume);
                    else if (option == "pan") ok = static_cast<bool>(in >> c.pan);
                    else if (option == "gate") ok = static_cast<bool>(in >> cursors[c.channel].gate);
                    else ok = false;
                }
                channel = c.channel;
                if (ok) score.channels.push_back(c);
            } else if (key == "at") {
                double bar = 0;
                ok = channel >= 0 && (in >> bar);
                if (ok) cursors[channel].beat = bar * 4;
            } else if (key == "notes") {
                std::string rest;
                std::getline(in, rest);
                ok = channel >= 0 && ParseNotes(rest, channel, cursors[channel], score);
            } else {
                ok = false;
            }
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
    }
    return true;
}
