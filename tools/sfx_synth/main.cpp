// Build-time renderer of the game's sounds:
//   sfx_synth effect IN.txt OUT.wav
//   sfx_synth music IN.txt OUT.ogg SOUNDFONT.sf2
//   sfx_synth preview TABLE.xml ASSETS_ROOT OUT_DIR    one WAV per action, for listening through
//   sfx_synth compare PREVIEW_DIR                      fails when two effects that must differ sound alike
#include "action_preview.h"
#include "effect_synth.h"
#include "music_render.h"
#include "ogg_writer.h"
#include "sound_compare.h"
#include "wav_writer.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// About 128 kbit/s for the stereo pieces: a tenth of the WAV, and no audible loss over the game.
constexpr float kMusicQuality = 0.4f;

bool ReadAll(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

int Fail(const std::string& what) {
    std::fprintf(stderr, "sfx_synth: %s\n", what.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Fail("usage: sfx_synth effect IN OUT | music IN OUT SOUNDFONT | preview TABLE ASSETS OUT_DIR | compare DIR");
    const std::string mode = argv[1];
    std::string text, error;
    if (mode == "preview" && argc >= 5) {
        const int written = RenderActionPreviews(argv[2], argv[3], argv[4], error);
        std::printf("%d actions written to %s\n", written, argv[4]);
        return error.empty() ? 0 : Fail(error);
    }
    if (mode == "compare") {
        std::string report;
        const int tooClose = CompareSounds(argv[2], report);
        std::fputs(report.c_str(), stdout);
        if (tooClose < 0) return Fail("previews missing; build audio_preview first");
        return tooClose == 0 ? 0 : Fail(std::to_string(tooClose) + " pairs of effects sound alike");
    }
    if (argc < 4) return Fail("missing the output file");
    if (!ReadAll(argv[2], text)) return Fail(std::string("cannot read ") + argv[2]);
    if (mode == "effect") {
        auto samples = RenderEffect(text, error);
        if (samples.empty()) return Fail(std::string(argv[2]) + ": " + error);
        return WriteWav(argv[3], samples, 1, kEffectRate) ? 0 : Fail(std::string("cannot write ") + argv[3]);
    }
    if (mode == "music" && argc >= 5) {
        Score score;
        if (!ParseScore(text, score, error)) return Fail(std::string(argv[2]) + ": " + error);
        auto samples = RenderScore(score, argv[4], error);
        if (samples.empty()) return Fail(std::string(argv[2]) + ": " + error);
        return WriteOgg(argv[3], samples, 2, kMusicRate, kMusicQuality) ? 0 : Fail(std::string("cannot write ") + argv[3]);
    }
    return Fail("unknown mode " + mode);
}
