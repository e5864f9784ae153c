// The action table: one entry per action name, authored as the settings asset
// "Audio/AudioActionManager" and read on first use.
#pragma once

#include "audio/audio_action.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class AudioActionManager {
public:
    static constexpr std::string_view kAssetName = "Audio/AudioActionManager";

    // Loaded on first use and kept for the run; empty (with one log line) when the asset is
    // missing or damaged.
    static AudioActionManager& instance();

    // Reads the table's XML; false on a damaged text, which leaves the table empty.
    bool Parse(std::string_view xml);

    // The entry named `name`, or null.
    const AudioAction* Find(std::string_view name) const;
    std::size_t size() const { return entries_.size(); }
    const std::map<std::string, std::shared_ptr<AudioAction>, std::less<>>& entries() const { return entries_; }

private:
    std::map<std::string, std::shared_ptr<AudioAction>, std::less<>> entries_;
};
