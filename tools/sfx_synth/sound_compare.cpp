#include "sound_compare.h"

#include "wav_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double kRate = 44100;
constexpr std::size_t kWindow = 1024;
constexpr std::array<double, 9> kBandEdges{0, 150, 300, 600, 1200, 2400, 4800, 9600, 22050};
constexpr int kEnvelopeSlices = 10;
// Below this the two are near enough to pass for one sound.
constexpr double kNearIdentical = 0.5;

struct Group {
    const char* name;
    std::vector<const char*> actions;
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups{
        {"weapons",
         {"OnShootGun0", "OnShootGun1", "OnShootGun2", "OnShootGun3", "OnShootGun4", "OnShootGun5", "OnShootEnemyGun1",
          "OnShootEnemyGun2", "OnShootEnemyGun3", "OnShootEnemyGun4", "OnBossGun1", "OnLaunchRocket"}},
        {"explosions",
         {"OnRocketExplosion", "OnBombExplosion", "OnDestroyCar", "OnDestroyBoss", "OnDestroyEnemy", "OnDestroySpaceship",
          "OnDestroyUFO"}},
        {"materials", {"OnDestroyWood", "OnDestroyWall", "OnDestroyGlass", "OnDestroyMetal", "OnDestroyGarbage"}},
        {"voice", {"OnZorJump", "OnFallZor", "OnZorShout", "OnZorKillBoss"}},
        {"clicks", {"OnClick", "OnClickExit"}},
        {"pick-ups", {"OnCollectCoin", "OnCandy_Pickup"}},
        {"fortune wheel",
         {"OnSpinFortuneWheel", "OnFortuneWin", "OnFortuneScore", "OnFortuneCoins", "OnPressSpin", "OnFlaffyEatCandy",
          "OnFlaffyClick", "OnFlaffyResult"}},
    };
    return groups;
}

struct Measures {
    std::string action;
    const char* group;
    double seconds = 0;
    double centroid = 0;  // Hz
    std::array<double, kBandEdges.size() - 1> bands{};
    std::array<double, kEnvelopeSlices> envelope{};
};

void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The preview's mono signal without the breath of silence after each clip.
std::vector<double> Mono(const std::vector<float>& stereo) {
    std::vector<double> mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    while (!mono.empty() && std::abs(mono.back()) < 1e-4) mono.pop_back();
    return mono;
}

Measures Measure(const std::vector<double>& x) {
    Measures m;
    m.seconds = static_cast<double>(x.size()) / kRate;
    std::vector<double> power(kWindow / 2, 0.0);
    const std::size_t hop = std::max(kWindow, x.size() / 24);
    std::vector<std::complex<double>> frame(kWindow);
    for (std::size_t start = 0; start == 0 || start + kWindow <= x.size(); start += hop) {
        for (std::size_t i = 0; i < kWindow; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
            frame[i] = start + i < x.size() ? x[start + i] * hann : 0.0;
        }
        Fft(frame);
        for (std::size_t k = 0; k < kWindow / 2; ++k) power[k] += std::norm(frame[k]);
        if (start + hop + kWindow > x.size()) break;
    }
    double total = 0, weighted = 0;
    for (std::size_t k = 0; k < power.size(); ++k) {
        const double hz = static_cast<double>(k) * kRate / kWindow;
        total += power[k];
        weighted += hz * power[k];
        for (std::size_t b = 0; b + 1 < kBandEdges.size(); ++b)
            if (hz >= kBandEdges[b] && hz < kBandEdges[b + 1]) m.bands[b] += power[k];
    }
    if (total > 0) {
        m.centroid = weighted / total;
        for (double& b : m.bands) b /= total;
    }
    const std::size_t slice = std::max<std::size_t>(1, x.size() / kEnvelopeSlices);
    double loudest = 0;
    for (int s = 0; s < kEnvelopeSlices; ++s) {
        double sum = 0;
        for (std::size_t i = s * slice; i < std::min(x.size(), (s + 1) * slice); ++i) sum += x[i] * x[i];
        m.envelope[static_cast<std::size_t>(s)] = std::sqrt(sum / static_cast<double>(slice));
        loudest = std::max(loudest, m.envelope[static_cast<std::size_t>(s)]);
    }
    if (loudest > 0)
        for (double& e : m.envelope) e /= loudest;
    return m;
}

double Distance(const Measures& a, const Measures& b) {
    double d = std::abs(std::log((a.seconds + 0.01) / (b.seconds + 0.01)));
    d += std::abs(std::log((a.centroid + 1) / (b.centroid + 1)));
    for (std::size_t i = 0; i < a.bands.size(); ++i) d += std::abs(a.bands[i] - b.bands[i]);
    double e = 0;
    for (std::size_t i = 0; i < a.envelope.size(); ++i) e += std::abs(a.envelope[i] - b.envelope[i]);
    return d + e / kEnvelopeSlices;
}

}  // namespace

int CompareSounds(const std::filesystem::path& previewDir, std::string& report) {
    std::vector<Measures> all;
    char line[256];
    for (const Group& g : Groups()) {
        for (const char* action : g.actions) {
            std::vector<float> stereo;
            if (!ReadWav(previewDir / (std::string(action) + ".wav"), stereo)) {
                report += std::string("missing preview ") + action + "\n";
                return -1;
            }
            Measures m = Measure(Mono(stereo));
            m.action = action;
            m.group = g.name;
            std::snprintf(line, sizeof line, "%-14s %-20s %6.3f s %6.0f Hz\n", g.name, action, m.seconds, m.centroid);
            report += line;
            all.push_back(std::move(m));
        }
    }
    struct Pair {
        double distance;
        const Measures* a;
        const Measures* b;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) pairs.push_back({Distance(all[i], all[j]), &all[i], &all[j]});
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.distance < y.distance; });
    report += "closest pairs:\n";
    int tooClose = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        const bool near = p.distance < kNearIdentical;
        tooClose += near;
        if (i >= 8 && !near) continue;
        std::snprintf(line, sizeof line, "  %.2f %s (%s) ~ %s (%s)%s\n", p.distance, p.a->action.c_str(), p.a->group,
                      p.b->action.c_str(), p.b->group, near ? "  too close" : "");
        report += line;
    }
    return tooClose;
}
