#include "action_preview.h"

#include "sound_reader.h"
#include "wav_writer.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

int RenderActionPreviews(const std::filesystem::path& table, const std::filesystem::path& assetsRoot,
                         const std::filesystem::path& outDir, std::string& error) {
    pugi::xml_document doc;
    if (!doc.load_file(table.c_str())) {
        error = "cannot read " + table.string();
        return 0;
    }
    int written = 0;
    for (pugi::xml_node action : doc.child("AudioActionManager").children()) {
        std::vector<float> samples;
        for (pugi::xml_node c : action.child("clips").children("AudioActionClip")) {
            const float volume = c.child("volume").text().as_float(1.0f);
            std::vector<float> clip;
            const std::string name = c.child("clip").text().as_string();
            const std::filesystem::path path = FindSound(assetsRoot, name);
            if (path.empty() || !ReadSound(path, clip)) {
                error = "cannot read " + (assetsRoot / name).string();
                continue;
            }
            for (float s : clip) samples.push_back(s * volume);
            samples.resize(samples.size() + 44100 / 4 * 2, 0.0f);  // a breath between clips
        }
        if (!samples.empty() && WriteWav(outDir / (std::string(action.name()) + ".wav"), samples, 2, 44100)) ++written;
    }
    return written;
}
