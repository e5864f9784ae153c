// Loads an authored settings object: the XML form of a record, found by name under the assets.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/xml/xml.h"

#include <memory>
#include <string>
#include <string_view>

// A fresh record, logged, when the asset is missing or cannot be read.
template <typename T>
std::unique_ptr<T> LoadSettingsObject(std::string_view assetName) {
    auto settings = std::make_unique<T>();
    const auto text = engine::Engine::Get().assets().LoadText(assetName);
    if (!text) {
        engine::Log::Info("Settings \"{}\" not found; defaults are used", assetName);
        return settings;
    }
    std::string error;
    if (!engine::xml::Deserialize(*text, *settings, &error))
        engine::Log::Error("Settings \"{}\" cannot be read ({}); defaults are used", assetName, error);
    return settings;
}
