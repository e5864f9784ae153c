// Renders a sound effect from a short text description: layers of oscillators or noise, each
// with an envelope, a pitch slide, vibrato, a filter sweep and optional repeats.
//
//   # a comment
//   volume 0.9              peak of the whole sound
//   echo 0.08 0.3           delay in seconds, feedback
//   layer square            sine | square | saw | triangle | noise
//   freq 880 220            start and end pitch in Hz (exponential slide)
//   start 0.0               seconds
//   length 0.25
//   env 0.002 0.05 0.4 0.15 attack, decay, sustain level, release
//   gain 0.7
//   duty 0.25               square only
//   vibrato 12 0.5          rate in Hz, depth in semitones
//   lowpass 4000 400        cutoff sweep in Hz; highpass likewise
//   steps 0 7 12            pitch jumps in semitones over equal parts of the length
//   repeat 3 0.08           the layer again after every interval
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr int kEffectRate = 44100;

// Mono samples; `error` names the bad line when the description is broken.
std::vector<float> RenderEffect(std::string_view description, std::string& error);
