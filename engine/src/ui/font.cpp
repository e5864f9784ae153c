/*
 * Picks the font file that text uses when it names none of its own. A non-empty environment
 * variable wins, then fontconfig's best match for a bold sans-serif, then a fixed DejaVu path.
 */
#include "engine/ui/font.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// Asked of the fontconfig library itself: no shell and no program found through PATH.
std::filesystem::path AskFontconfig() {
    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    if (!config) return {};
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold")), &FcPatternDestroy);
    if (!pattern) return {};
    // FcFontMatch expects a pattern already completed by the configuration's rules and the
    // defaults, so both substitutions come first.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config.get(), pattern.get(), &result),
                                                                  &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return {};
    // The string belongs to the matched pattern; the path copies it before `match` is destroyed on
    // return.
    return reinterpret_cast<const char*>(file);
}

std::filesystem::path Match() {
    if (const char* env = std::getenv("DUSTRUN_FONT"); env && *env) return env;
    std::filesystem::path found = AskFontconfig();
    if (found.empty()) {
        Log::Warning("no font found through fontconfig; using DejaVu Sans");
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    }
    return found;
}

}  // namespace

const std::filesystem::path& Fonts::Default() {
    // An empty path means not chosen yet. Match gives a non-empty one on each of its branches, so
    // the lookup is not repeated.
    if (chosen_.empty()) chosen_ = Match();
    return chosen_;
}

}  // namespace engine
