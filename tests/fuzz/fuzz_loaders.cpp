/*
 * Wraps the readers of outside data in functions of one shape, bytes in and a fault text out, and
 * lists them by name. The loaders for several XML records look at the root element first and pass
 * the text to the reader registered for it; others hand the bytes to their parsers, through a
 * scratch file where the reader wants one. The record tables come from shared lists of types,
 * combined with a class template that says what to do with a type: read it, round-trip it or load
 * it from stored progress. An empty result also covers input that was properly refused.
 */
#include "fuzz/fuzz_loaders.h"

#include "audio/audio_action_manager.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/physics/physics_layers.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine/xml/xml.h"
#include "garage/shop_data.h"
#include "level/authoring/endless_source.h"
#include "level/authoring/pattern_source.h"
#include "level/game_node_endless_ais.h"
#include "level/game_node_level.h"
#include "level/game_node_scraps.h"
#include "level/pattern_library.h"
#include "meta/rate_us/rate_us_links.h"
#include "progress/car_data.h"
#include "progress/cars_values.h"
#include "progress/config_settings.h"
#include "progress/player_data.h"
#include "progress/player_values.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "race/replay_file.h"
#include "services/analytics_report.h"
#include "services/region_check_settings.h"

#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <type_traits>
#include <vector>

namespace fuzz {
namespace {

// A fresh headless engine for each input, so that no input leaves state for the next one, with
// its log lines kept off the console.
std::unique_ptr<engine::Engine> QuietEngine(std::vector<std::filesystem::path> assetRoots = {}) {
    engine::EngineConfig config;
    config.clock = std::make_unique<engine::ManualClock>(1.0 / 60.0);
    config.consoleLog = false;
    config.assetRoots = std::move(assetRoots);
    return std::make_unique<engine::Engine>(std::move(config));
}

// This process's own scratch folder, made once.
const std::filesystem::path& ScratchDir() {
    // The process id keeps parallel runs apart. Within one process the loaders reuse the same file
    // names, and an input overwrites the one before.
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("dustrun-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The name of the document's root element without its prefix; empty when the text is not XML.
std::string RootName(std::string_view text) {
    pugi::xml_document document;
    // Text that does not parse ends here with an empty name, which matches no table entry, so
    // malformed XML does not reach the readers behind RunByRoot.
    if (!document.load_buffer(text.data(), text.size())) return {};
    return engine::xml::detail::LocalName(document.document_element().name());
}

// A reader of one record type, chosen by the root element its files carry.
struct RecordKind {
    std::string root;
    std::string (*read)(std::string_view text);
};

// An unknown root is a pass, not a fault. The first entry with a matching root wins, so of two
// records sharing a root name the later one in a table is out of reach.
std::string RunByRoot(std::span<const RecordKind> kinds, std::string_view text) {
    const std::string root = RootName(text);
    for (const RecordKind& kind : kinds)
        if (kind.root == root) return kind.read(text);
    return {};
}

template <typename T>
std::string ReadRecord(std::string_view text) {
    // A refusal is as good as a successful read here: the result is ignored, and what counts is
    // that reading does no harm. The engine stays up until the read returns.
    auto engine = QuietEngine();
    T record;
    engine::xml::Deserialize(text, record);
    return {};
}

// Read, written and read again: the second reading must give what the first one wrote.
template <typename T>
std::string RoundTrip(std::string_view text) {
    // The input is not compared with the first text written, since a read may drop unknown
    // elements and repeats. From that text on nothing may change. A record whose constructor fills
    // an engine::xml::List would fail here, because reading appends to what is already in it.
    auto engine = QuietEngine();
    T first;
    if (!engine::xml::Deserialize(text, first)) return {};
    const std::string written = engine::xml::Serialize(first);
    T second;
    std::string error;
    if (!engine::xml::Deserialize(written, second, &error))
        return "the written " + engine::xml::ItemName<T>() + " does not read back (" + error + "):\n" + written;
    const std::string rewritten = engine::xml::Serialize(second);
    if (rewritten != written)
        return "the " + engine::xml::ItemName<T>() + " changed on its way through the text:\n" + written +
               "\nbecame\n" + rewritten;
    return {};
}

// The root name comes from the record's type, so the table follows when that name changes. T has
// to be given by hand, as the function pointer does not mention it.
template <typename T>
RecordKind Kind(std::string (*read)(std::string_view)) {
    return {engine::xml::ItemName<T>(), read};
}

// Each decides what is done with a record, so one list of types can serve several loaders. It is a
// class template with a static Run because a function template cannot be passed as a template
// template argument.
template <template <typename> class Each>
std::vector<RecordKind> DataFileKinds() {
    return {Kind<CarsValues::StartData>(&Each<CarsValues::StartData>::Run), Kind<CarData>(&Each<CarData>::Run),
            Kind<PlayerValues::PlayerStartData>(&Each<PlayerValues::PlayerStartData>::Run),
            Kind<PlayerData>(&Each<PlayerData>::Run), Kind<GarageShopData>(&Each<GarageShopData>::Run)};
}

template <template <typename> class Each>
std::vector<RecordKind> SettingsKinds() {
    return {Kind<PriceConfig>(&Each<PriceConfig>::Run), Kind<ConfigSettings>(&Each<ConfigSettings>::Run),
            Kind<RegionCheckSettings>(&Each<RegionCheckSettings>::Run), Kind<RateUsLinks>(&Each<RateUsLinks>::Run),
            Kind<GameNode::ScrapsDynamicSettings>(&Each<GameNode::ScrapsDynamicSettings>::Run),
            Kind<GameNode::EndlessAIs>(&Each<GameNode::EndlessAIs>::Run)};
}

template <template <typename> class Each>
std::vector<RecordKind> ProgressKinds() {
    return {Kind<Progress::Game>(&Each<Progress::Game>::Run),
            Kind<std::vector<Progress::CarUpgrades>>(&Each<std::vector<Progress::CarUpgrades>>::Run),
            Kind<Progress::PlayerUpgrades>(&Each<Progress::PlayerUpgrades>::Run),
            Kind<Progress::PremiumItems>(&Each<Progress::PremiumItems>::Run),
            Kind<Progress::Levels>(&Each<Progress::Levels>::Run), Kind<Progress::Review>(&Each<Progress::Review>::Run),
            Kind<Progress::Settings>(&Each<Progress::Settings>::Run),
            Kind<Progress::Statistics>(&Each<Progress::Statistics>::Run),
            Kind<Progress::EnergyConfig>(&Each<Progress::EnergyConfig>::Run),
            Kind<Progress::Notifications>(&Each<Progress::Notifications>::Run),
            Kind<Progress::Tutorial>(&Each<Progress::Tutorial>::Run)};
}

template <typename T>
struct ReadEach {
    static std::string Run(std::string_view text) { return ReadRecord<T>(text); }
};

template <typename T>
struct RoundTripEach {
    static std::string Run(std::string_view text) { return RoundTrip<T>(text); }
};

// The stored field each progress record is kept under.
template <typename T>
constexpr const char* StoredField() {
    // The last branch takes whatever is left, which is Progress::Tutorial for the types in
    // ProgressKinds. A type added there needs its own branch here, or its text would be stored
    // under p_tutorial.
    if constexpr (std::is_same_v<T, Progress::Game>) return "p_game";
    else if constexpr (std::is_same_v<T, std::vector<Progress::CarUpgrades>>) return "p_cars";
    else if constexpr (std::is_same_v<T, Progress::PlayerUpgrades>) return "p_player";
    else if constexpr (std::is_same_v<T, Progress::PremiumItems>) return "p_premium";
    else if constexpr (std::is_same_v<T, Progress::Levels>) return "p_levels";
    else if constexpr (std::is_same_v<T, Progress::Review>) return "p_review";
    else if constexpr (std::is_same_v<T, Progress::Settings>) return "p_settings";
    else if constexpr (std::is_same_v<T, Progress::Statistics>) return "p_statistics";
    else if constexpr (std::is_same_v<T, Progress::EnergyConfig>) return "p_gameEnergy";
    else if constexpr (std::is_same_v<T, Progress::Notifications>) return "p_notifications";
    else return "p_tutorial";
}

// The text stored under the record's key, loaded by the progress singleton as at a launch, then
// saved back as at a scene load.
template <typename T>
struct LoadStored {
    static std::string Run(std::string_view text) {
        auto engine = QuietEngine();
        // The order matters: the engine is up first, and the text is in the preferences before
        // GetInstance loads from them.
        engine::Preferences().SetString(Progress::Key<T>(StoredField<T>()), std::string(text));
        Progress::GetInstance();
        Progress::Save();
        return {};
    }
};

std::string ProgressRecord(std::string_view bytes) {
    static const std::vector<RecordKind> kinds = ProgressKinds<LoadStored>();
    return RunByRoot(kinds, bytes);
}

std::string DataFile(std::string_view bytes) {
    static const std::vector<RecordKind> kinds = DataFileKinds<ReadEach>();
    return RunByRoot(kinds, bytes);
}

std::string PhysicsLayerTable(std::string_view text) {
    auto engine = QuietEngine();
    engine::PhysicsLayers layers;
    std::string error;
    layers.Parse(text, error);
    return {};
}

std::string SettingsFile(std::string_view bytes) {
    static const std::vector<RecordKind> kinds = [] {
        std::vector<RecordKind> all = SettingsKinds<ReadEach>();
        // The layer table has a parser of its own and does not go through Deserialize, so it joins
        // under a root name written by hand.
        all.push_back({"PhysicsLayers", &PhysicsLayerTable});
        return all;
    }();
    return RunByRoot(kinds, bytes);
}

// Through the game's own file reader, with its checks on what a pattern may hold.
std::string PatternFile(std::string_view bytes) {
    auto engine = QuietEngine();
    const std::filesystem::path file = ScratchDir() / "Pattern_Fuzz.xml";
    WriteFile(file, bytes);
    ReadPatternFile(file);
    return {};
}

// With a single record type there is no table, so malformed text and foreign roots reach
// Deserialize as well.
std::string LevelList(std::string_view bytes) { return ReadRecord<GameNode::LevelNode>(bytes); }

// The authoring sources are plain text of several kinds; every reader gets every input.
std::string PatternSourceText(std::string_view bytes) {
    // The four readers share one error string, and it is not looked at: bad input may be refused,
    // as long as reading it does no harm.
    std::string error;
    ParseTemplates(bytes, "templates.txt", error);
    ParsePatternSource(bytes, "Pattern_Fuzz.pattern", error);
    ParseLevelOrder(bytes, "level.txt", error);
    ParseEndlessAIs(bytes, "endless_ais.txt", error);
    return {};
}

std::string AudioActions(std::string_view bytes) {
    auto engine = QuietEngine();
    AudioActionManager table;
    table.Parse(bytes);
    return {};
}

// A catalogue in the place of the Ukrainian one, read and asked for a text as the game does.
std::string Translations(std::string_view bytes) {
    // Both files are on disk before the engine gets their root, so it finds this input however
    // early it looks. The code uk has to agree in LINGUAS, the folder and SetLanguage.
    const std::filesystem::path root = ScratchDir() / "assets";
    WriteFile(root / "loc" / "LINGUAS", "en uk\n");
    WriteFile(root / "loc" / "uk" / "LC_MESSAGES" / "dustrun.mo", bytes);
    auto engine = QuietEngine({root});
    engine::Localization& texts = engine->localization();
    texts.SetLanguage("uk");
    // A .mo file finds its strings through tables of offsets, so a damaged one can go wrong at a
    // lookup and not just at loading.
    texts.Get("BUY");
    texts.Get("Your fuel has refilled in Dustrun. Let's go race!");
    return {};
}

std::string AnalyticsLog(std::string_view bytes) {
    std::istringstream log{std::string(bytes)};
    std::ostringstream printed;
    AnalyticsReport::Read(log).Print(printed);
    return {};
}

// A replay file: refused, or read whole and written back to the same bytes.
std::string ReplayFile(std::string_view bytes) {
    // Stricter than RoundTrip: an accepted replay must encode to exactly the bytes that came in.
    // If Decode accepted and dropped extra bytes at the end, the comparison would show it. A
    // refusal must carry a reason.
    ReplayRecord record;
    std::string refusal;
    if (!replay_file::Decode(bytes, DUSTRUN_VERSION, record, refusal)) return refusal.empty() ? "refused without a reason" : "";
    return replay_file::Encode(record) == bytes ? "" : "a replay read and written again changed";
}

std::string RecordRoundTrip(std::string_view bytes) {
    static const std::vector<RecordKind> kinds = [] {
        std::vector<RecordKind> all = ProgressKinds<RoundTripEach>();
        for (auto more : {DataFileKinds<RoundTripEach>(), SettingsKinds<RoundTripEach>()})
            all.insert(all.end(), more.begin(), more.end());
        // PatternNode and LevelNode are in none of the shared lists, since other loaders read them
        // without a table, so they are added here.
        all.push_back(Kind<GameNode::PatternNode>(&RoundTripEach<GameNode::PatternNode>::Run));
        all.push_back(Kind<GameNode::LevelNode>(&RoundTripEach<GameNode::LevelNode>::Run));
        return all;
    }();
    return RunByRoot(kinds, bytes);
}

// The names are used outside this table too: as DUSTRUN_FUZZ_TARGET, as folder names under
// tests/fuzz_regressions and in tests/fuzz/seeds.txt. A renamed entry has to be renamed there as
// well.
constexpr Loader kLoaders[] = {
    {"progress_record", &ProgressRecord}, {"data_file", &DataFile},
    {"settings_file", &SettingsFile},     {"pattern_file", &PatternFile},
    {"level_list", &LevelList},           {"pattern_source", &PatternSourceText},
    {"audio_actions", &AudioActions},     {"translations", &Translations},
    {"analytics_log", &AnalyticsLog},     {"round_trip", &RecordRoundTrip},
    {"replay_file", &ReplayFile},
};

}  // namespace

std::span<const Loader> Loaders() { return kLoaders; }

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// frees nothing.
const Loader* FindLoader(std::string_view name) {
    const auto it = std::find_if(std::begin(kLoaders), std::end(kLoaders), [&](const Loader& l) { return l.name == name; });
    return it == std::end(kLoaders) ? nullptr : &*it;
}

}  // namespace fuzz
