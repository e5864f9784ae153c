#include "effect_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

namespace {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Layer {
    Wave wave = Wave::Sine;
    double f0 = 440, f1 = 440;
    double start = 0, length = 0.2;
    double attack = 0.005, decay = 0.05, sustain = 0.6, release = 0.1;
    double gain = 1, duty = 0.5;
    double vibRate = 0, vibDepth = 0;
    double lp0 = 0, lp1 = 0, hp0 = 0, hp1 = 0;
    std::vector<double> steps;
    int repeats = 1;
    double interval = 0;
};

struct Effect {
    double volume = 0.9;
    double echoDelay = 0, echoFeedback = 0;
    std::vector<Layer> layers;
};

double Envelope(const Layer& l, double t) {
    if (t < 0 || t >= l.length) return 0;
    if (t < l.attack) return t / l.attack;
    const double releaseStart = l.length - l.release;
    double level = t < l.attack + l.decay ? 1 - (1 - l.sustain) * (t - l.attack) / std::max(l.decay, 1e-9) : l.sustain;
    if (t > releaseStart) level *= std::max(0.0, (l.length - t) / std::max(l.release, 1e-9));
    return level;
}

// A one-pole filter pair with the cutoff moved each sample.
struct OnePole {
    double state = 0;
    double Low(double x, double cutoff) {
        const double a = 1 - std::exp(-2 * std::numbers::pi * cutoff / kEffectRate);
        state += a * (x - state);
        return state;
    }
};

void RenderLayer(const Layer& l, std::vector<float>& out, std::uint32_t& noise) {
    for (int r = 0; r < l.repeats; ++r) {
        const double begin = l.start + r * l.interval;
        const auto first = static_cast<std::size_t>(begin * kEffectRate);
        const auto count = static_cast<std::size_t>(l.length * kEffectRate);
        if (out.size() < first + count) out.resize(first + count, 0.0f);
        double phase = 0, held = 0;
        OnePole lpA, lpB, hp;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            const double u = t / l.length;
            double f = l.f0 * std::pow(l.f1 / l.f0, u);
            if (!l.steps.empty()) {
                const auto step = std::min(l.steps.size() - 1, static_cast<std::size_t>(u * l.steps.size()));
                f *= std::pow(2.0, l.steps[step] / 12.0);
            }
            if (l.vibRate > 0) f *= std::pow(2.0, l.vibDepth * std::sin(2 * std::numbers::pi * l.vibRate * t) / 12.0);
            const double previous = phase;
            phase += f / kEffectRate;
            phase -= std::floor(phase);
            double s = 0;
            switch (l.wave) {
                case Wave::Sine: s = std::sin(2 * std::numbers::pi * phase); break;
                case Wave::Square: s = phase < l.duty ? 1 : -1; break;
                case Wave::Saw: s = 2 * phase - 1; break;
                case Wave::Triangle: s = 4 * std::abs(phase - 0.5) - 1; break;
                case Wave::Noise:
                    // New value once per cycle, so the pitch colours the noise.
                    if (phase < previous || f >= kEffectRate / 2.0) {
                        noise ^= noise << 13;
                        noise ^= noise >> 17;
                        noise ^= noise << 5;
                        held = static_cast<double>(noise) / 2147483648.0 - 1;
                    }
                    s = held;
                    break;
            }
            if (l.lp0 > 0) {
                const double cutoff = l.lp0 * std::pow(l.lp1 / l.lp0, u);
                s = lpB.Low(lpA.Low(s, cutoff), cutoff);
            }
            if (l.hp0 > 0) s -= hp.Low(s, l.hp0 * std::pow(l.hp1 / l.hp0, u));
            out[first + i] += static_cast<float>(s * Envelope(l, t) * l.gain);
        }
    }
}

bool ParseWave(const std::string& name, Wave& wave) {
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"saw", Wave::Saw}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
    for (auto& [n, w] : kWaves)
        if (name == n) {
            wave = w;
            return true;
        }
    return false;
}

bool ParseLine(const std::string& key, std::istringstream& in, Effect& e) {
    if (key == "volume") return static_cast<bool>(in >> e.volume);
    if (key == "echo") return static_cast<bool>(in >> e.echoDelay >> e.echoFeedback);
    if (key == "layer") {
        std::string wave;
        e.layers.emplace_back();
        return (in >> wave) && ParseWave(wave, e.layers.back().wave);
    }
    if (e.layers.empty()) return false;
    Layer& l = e.layers.back();
    if (key == "freq") {
        if (!(in >> l.f0)) return false;
        if (!(in >> l.f1)) l.f1 = l.f0;
        return l.f0 > 0 && l.f1 > 0;
    }
    if (key == "start") return static_cast<bool>(in >> l.start);
    if (key == "length") return (in >> l.length) && l.length > 0;
    if (key == "env") return static_cast<bool>(in >> l.attack >> l.decay >> l.sustain >> l.release);
    if (key == "gain") return static_cast<bool>(in >> l.gain);
    if (key == "duty") return static_cast<bool>(in >> l.duty);
    if (key == "vibrato") return static_cast<bool>(in >> l.vibRate >> l.vibDepth);
    if (key == "lowpass" || key == "highpass") {
        double a = 0, b = 0;
        if (!(in >> a) || a <= 0) return false;
        if (!(in >> b)) b = a;
        (key == "lowpass" ? l.lp0 : l.hp0) = a;
        (key == "lowpass" ? l.lp1 : l.hp1) = b;
        return b > 0;
    }
    if (key == "steps") {
        for (double s; in >> s;) l.steps.push_back(s);
        return !l.steps.empty();
    }
    if (key == "repeat") return (in >> l.repeats >> l.interval) && l.repeats >= 1;
    return false;
}

}  // namespace

std::vector<float> RenderEffect(std::string_view description, std::string& error) {
    Effect e;
    std::istringstream lines{std::string(description)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        if (!ParseLine(key, in, e)) {
            error = "line " + std::to_string(number) + ": " + line;
            return {};
        }
    }
    if (e.layers.empty()) {
        error = "no layer";
        return {};
    }
    std::vector<float> out;
    std::uint32_t noise = 0x9e3779b9u;
    for (const Layer& l : e.layers) RenderLayer(l, out, noise);
    if (e.echoDelay > 0) {
        const auto delay = static_cast<std::size_t>(e.echoDelay * kEffectRate);
        out.resize(out.size() + delay * 4, 0.0f);
        for (std::size_t i = delay; i < out.size(); ++i) out[i] += static_cast<float>(out[i - delay] * e.echoFeedback);
    }
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (float& s : out) s = static_cast<float>(s / peak * e.volume);
    // A few milliseconds of fade at the end, so no sound stops on a click.
    const std::size_t fade = std::min<std::size_t>(out.size(), kEffectRate / 200);
    for (std::size_t i = 0; i < fade; ++i) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    return out;
}
