// The action table: one entry per action name, authored as the settings asset
// "Audio/AudioActionManager" and read on first use; held by action number, so that playing an
// action names nothing.
#pragma once

#include "audio/audio.h"
#include "audio/audio_action.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class AudioActionManager {
public:
    static constexpr std::string_view kAssetName = "Audio/AudioActionManager";

    // Loaded on first use and kept for the run; empty (with one log line) when the asset is
    // missing or damaged.
    static AudioActionManager& instance();

    // Reads the table's XML; false on a damaged text, which leaves the table empty.
    bool Parse(std::string_view xml);

    // The entry of `action`, or null (None, a number that is no action, or no row for it).
    const AudioAction* Find(Audio::Action action) const;
    std::size_t size() const { return size_; }

    // A fresh copy of the entry of `action` to play and change, or null when Find finds none.
    // Copies nobody holds any more are reused, so that the many short effects of a race
    // (shots, hits, coins) allocate nothing once the game has warmed up.
    std::shared_ptr<AudioAction> Handle(Audio::Action action);

private:
    static constexpr auto kFirst = static_cast<std::size_t>(Audio::Action::OnMainMenuMusic);
    static constexpr auto kSlots = static_cast<std::size_t>(Audio::Action::OnGamePlayMusic4) - kFirst + 1;
    using Entries = std::array<std::unique_ptr<AudioAction>, kSlots>;
    static std::size_t Slot(Audio::Action action);

    static constexpr std::size_t kReusableHandles = 64;

    Entries entries_;  // by action number from kFirst; the numbers that are no action stay empty
    std::size_t size_ = 0;
    std::vector<std::shared_ptr<AudioAction>> handles_;
};
