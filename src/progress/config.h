// Tuning data files by name ("CarStartValue_0", "PlayerSettings"...): the shipped text asset
// or, when the settings allow the cache, a newer copy in the persistent data folder. Nothing is
// kept between loads. A file that is missing or cannot be read gives one log line and a record
// of defaults, so a car or the driver can still be set up.
#pragma once

#include "engine/xml/xml.h"
#include "progress/config_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Config {
public:
    template <typename T>
    static T Load(std::string_view resourceName) {
        return ConfigSettings::Instance().useCache ? LoadCached<T>(resourceName) : LoadRelease<T>(resourceName);
    }

    template <typename T>
    static T LoadRelease(std::string_view resourceName) {
        T record{};
        const auto text = ShippedText(resourceName);
        if (!text) {
            ReportMissing(resourceName);
            return record;
        }
        std::string error;
        if (!engine::xml::Deserialize(*text, record, &error)) ReportDamaged(resourceName, error);
        return record;
    }

    template <typename T>
    static T LoadCached(std::string_view resourceName) {
        const std::filesystem::path file = CachedFile(resourceName);
        if (const auto text = CachedText(file)) {
            T record{};
            std::string error;
            if (engine::xml::Deserialize(*text, record, &error)) return record;
            ReportDamagedCache(file, error);
        }
        return LoadRelease<T>(resourceName);
    }

    // Everything up to and including the last "/" removed.
    static std::string removeFolderNames(std::string_view fullPath);

    // Where the cached copies live: the folder of the progress store.
    static std::filesystem::path persistentDataPath();

private:
    static std::optional<std::string> ShippedText(std::string_view resourceName);
    static std::filesystem::path CachedFile(std::string_view resourceName);
    static std::optional<std::string> CachedText(const std::filesystem::path& file);
    static void ReportMissing(std::string_view resourceName);
    static void ReportDamaged(std::string_view resourceName, const std::string& error);
    static void ReportDamagedCache(const std::filesystem::path& file, const std::string& error);
};
