// A music score as text, rendered through a General MIDI soundfont into a seamless loop.
//
//   # a comment line
//   tempo 120                          beats per minute
//   bars 32                            loop length, four beats a bar
//   channel 0 program 48 volume 90 pan 64 gate 0.9   (channel 9 is the drum kit)
//   at 8                               go on from bar 8 on the current channel
//   notes x4: c4+e4+g4:2 r:1 a3:1 v70 b3:.5
//       note names c..b with # or b and an octave (c4 = 60) or MIDI numbers; + makes a chord;
//       :beats; r is a rest; vNN sets the velocity; x4 repeats the line
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScoreNote {
    int channel = 0;
    int key = 60;
    int velocity = 100;
    double start = 0;  // beats
    double length = 1;
};

struct ScoreChannel {
    int channel = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
};

struct Score {
    double tempo = 120;
    int bars = 32;
    double tail = 3;  // seconds of ringing folded back over the start
    std::vector<ScoreChannel> channels;
    std::vector<ScoreNote> notes;

    double loopSeconds() const { return bars * 4 * 60.0 / tempo; }
};

// False with the bad line in `error`.
bool ParseScore(std::string_view text, Score& score, std::string& error);
