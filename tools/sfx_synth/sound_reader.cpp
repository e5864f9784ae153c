#include "sound_reader.h"

#include "wav_reader.h"

#include <vorbis/vorbisfile.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

bool ReadOgg(const std::filesystem::path& path, std::vector<float>& stereo) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return false;
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0;
    bool ok = channels > 0;
    for (int section = 0; ok;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            ok = false;
            break;
        }
        for (long i = 0; i < frames; ++i) {
            stereo.push_back(pcm[0][i]);
            stereo.push_back(pcm[channels > 1 ? 1 : 0][i]);
        }
    }
    ov_clear(&file);
    return ok;
}

}  // namespace

bool ReadSound(const std::filesystem::path& path, std::vector<float>& stereo) {
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, 4);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(path, stereo);
    return ReadWav(path, stereo);
}

std::filesystem::path FindSound(const std::filesystem::path& root, const std::string& name) {
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path path = root / (name + extension);
        if (std::filesystem::exists(path)) return path;
    }
    return {};
}
