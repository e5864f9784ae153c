#include "audio/audio_action_manager.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/sound/sound_output.h"

#include <pugixml.hpp>

#include <optional>

namespace {

std::optional<AudioAction::PlayType> ParsePlayType(std::string_view text) {
    if (text == "InTurn" || text == "0") return AudioAction::PlayType::InTurn;
    if (text == "AllInOnce" || text == "1") return AudioAction::PlayType::AllInOnce;
    if (text == "Random" || text == "2") return AudioAction::PlayType::Random;
    return std::nullopt;
}

}  // namespace

AudioActionManager& AudioActionManager::instance() {
    return engine::OwnedSingleton<AudioActionManager>([] {
        auto table = std::make_unique<AudioActionManager>();
        auto& assets = engine::Engine::Get().assets();
        std::optional<std::string> text = assets.LoadText(kAssetName);
        if (!text) text = assets.LoadText("settings/" + std::string(kAssetName));
        if (!text)
            engine::Log::Warning(fmt::format("Audio action table \"{}\" is missing; no action plays", kAssetName));
        else if (!table->Parse(*text))
            engine::Log::Error(fmt::format("Audio action table \"{}\" is damaged; no action plays", kAssetName));
        return table;
    });
}

std::size_t AudioActionManager::Slot(Audio::Action action) {
    const auto n = static_cast<std::size_t>(action);
    return n >= kFirst && n - kFirst < kSlots ? n - kFirst : kSlots;
}

bool AudioActionManager::Parse(std::string_view xml) {
    entries_ = {};
    size_ = 0;
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node root = doc.child("AudioActionManager");
    if (!root) return false;
    Entries read;
    std::size_t count = 0;
    for (Audio::Action action : AllActions()) {
        const std::string_view name = ActionName(action);
        pugi::xml_node node = root.child(std::string(name).c_str());
        if (!node) continue;
        auto entry = std::make_unique<AudioAction>();
        entry->isBackground = node.child("isBackground").text().as_bool(false);
        if (pugi::xml_node type = node.child("playType")) {
            auto parsed = ParsePlayType(type.text().as_string());
            if (!parsed) return false;
            entry->playType = *parsed;
        }
        for (pugi::xml_node c : node.child("clips").children("AudioActionClip")) {
            AudioActionClip clip;
            clip.loop = c.child("loop").text().as_bool(false);
            clip.volume = c.child("volume").text().as_float(1.0f);
            const std::string clipName = c.child("clip").text().as_string();
            // An entry naming no clip, or a missing one, plays nothing for that entry.
            if (!clipName.empty()) clip.clip = engine::Sound().LoadClip(clipName);
            if (clip.clip) entry->clips.push_back(std::move(clip));
        }
        read[Slot(action)] = std::move(entry);
        ++count;
    }
    entries_ = std::move(read);
    size_ = count;
    return true;
}

const AudioAction* AudioActionManager::Find(Audio::Action action) const {
    const std::size_t slot = Slot(action);
    return slot < kSlots ? entries_[slot].get() : nullptr;
}

std::shared_ptr<AudioAction> AudioActionManager::Handle(Audio::Action action) {
    const AudioAction* entry = Find(action);
    if (!entry) return nullptr;
    // A free handle that last played this action first: it holds the clips already.
    std::shared_ptr<AudioAction>* free = nullptr;
    for (auto& handle : handles_) {
        if (handle.use_count() != 1) continue;
        if (handle->clips == entry->clips) {
            free = &handle;
            break;
        }
        if (!free) free = &handle;
    }
    if (free) {
        (*free)->CopyFrom(*entry);
        return *free;
    }
    if (handles_.size() >= kReusableHandles) return entry->Clone();
    handles_.push_back(entry->Clone());
    return handles_.back();
}
