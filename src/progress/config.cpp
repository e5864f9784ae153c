#include "progress/config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

#include <system_error>

std::string Config::removeFolderNames(std::string_view fullPath) {
    const auto cut = fullPath.find_last_of('/');
    return std::string(cut == std::string_view::npos ? fullPath : fullPath.substr(cut + 1));
}

std::filesystem::path Config::persistentDataPath() {
    const auto& store = engine::Preferences();
    return store.isPersistent() ? store.filePath().parent_path() : engine::DefaultDataDir();
}

std::optional<std::string> Config::ShippedText(std::string_view resourceName) {
    const auto& assets = engine::Engine::Get().assets();
    if (auto text = assets.LoadText("data/" + std::string(resourceName))) return text;
    return assets.LoadText(resourceName);
}

std::filesystem::path Config::CachedFile(std::string_view resourceName) {
    return persistentDataPath() / (removeFolderNames(resourceName) + ".xml");
}

std::optional<std::string> Config::CachedText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    return engine::ReadFile(file);
}

void Config::ReportMissing(std::string_view resourceName) {
    engine::Log::Warning("Data file \"{}\" not found; defaults are used", resourceName);
}

void Config::ReportDamaged(std::string_view resourceName, const std::string& error) {
    engine::Log::Error("Data file \"{}\" cannot be read ({}); defaults are used", resourceName, error);
}

void Config::ReportDamagedCache(const std::filesystem::path& file, const std::string& error) {
    engine::Log::Warning("Cached data file \"{}\" cannot be read ({}); the shipped one is used", file.string(), error);
}
