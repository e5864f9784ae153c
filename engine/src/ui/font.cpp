#include "engine/ui/font.h"

#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

std::filesystem::path Match() {
    if (const char* env = std::getenv("DUSTRUN_FONT"); env && *env) return env;
    std::string out;
    if (FILE* pipe = popen("fc-match -f '%{file}' 'sans-serif:bold' 2>/dev/null", "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
        pclose(pipe);
    }
    if (out.empty()) {
        Log::Warning("no font found through fontconfig; using DejaVu Sans");
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    }
    return out;
}

}  // namespace

const std::filesystem::path& Fonts::Default() {
    if (chosen_.empty()) chosen_ = Match();
    return chosen_;
}

}  // namespace engine
