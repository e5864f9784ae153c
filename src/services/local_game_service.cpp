/*
 * Keeps achievements and scores in memory and mirrors them to the SQLite store. Reports and resets
 * first call Attach, which follows the progress's file and merges its rows into the maps, and then
 * change those maps. WritePending saves whatever is not marked as stored. pending_ says that such
 * entries may exist, so a failed write is tried again by the next call that gets that far. The
 * getters read memory alone, and therefore show the file's content only after an Attach.
 */
#include "services/local_game_service.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preferences.h"

#include <algorithm>
#include <chrono>

namespace {

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Engine::Get().clock().Now().time_since_epoch()).count();
}

}  // namespace

void LocalGameService::ReportAchievement(std::string_view id, double progress) {
    ++reports_;
    if (progress < 100.0) return;
    auto it = unlocked_.find(id);
    // Checks repeat every reached tier: a known unlock with nothing left to write costs a lookup.
    if (it != unlocked_.end() && !pending_) return;
    // Inserting into a std::map leaves iterators valid, so `it` can still be used after Attach. If
    // Attach has just loaded this very id, the emplace below changes nothing and the file's time
    // stays.
    Attach();
    if (it == unlocked_.end()) {
        unlocked_.emplace(std::string(id), Unlock{Now(), false});
        pending_ = true;
        engine::Log::Info("achievement unlocked: {}", id);
    }
    WritePending();
}

void LocalGameService::ReportScore(std::string_view board, long long score) {
    ++reports_;
    lastScores_.insert_or_assign(std::string(board), score);
    // Nothing earned is no place on a board.
    if (score <= 0) return;
    // The file's places must be in memory before the merge, or the score would be ranked against
    // an incomplete board.
    Attach();
    if (Merge(board, {score, Now()}, false)) pending_ = true;
    // Called even when the score won no place, since an earlier failed write may still be waiting.
    WritePending();
}

void LocalGameService::ResetAchievements() {
    // Opens the current file first. With the store closed only memory would be cleared, and the
    // next Attach would bring the old rows back.
    Sync();
    unlocked_.clear();
    std::string error;
    if (store_.isOpen() && !store_.ClearUnlocks(error)) Failed("the reset of the achievements", error);
}

void LocalGameService::ResetBoard(std::string_view board) {
    Sync();
    lastScores_.insert_or_assign(std::string(board), 0);
    boards_.erase(std::string(board));
    std::string error;
    if (store_.isOpen() && !store_.ClearBoard(board, error)) Failed("the reset of a leaderboard", error);
}

std::optional<std::int64_t> LocalGameService::UnlockTime(std::string_view id) const {
    auto it = unlocked_.find(id);
    if (it == unlocked_.end()) return std::nullopt;
    return it->second.time;
}

long long LocalGameService::LastScore(std::string_view board) const {
    auto it = lastScores_.find(board);
    return it == lastScores_.end() ? 0 : it->second;
}

std::vector<BoardEntry> LocalGameService::Places(std::string_view board) const {
    std::vector<BoardEntry> entries;
    if (auto it = boards_.find(board); it != boards_.end())
        for (const Place& place : it->second) entries.push_back(place.entry);
    return entries;
}

void LocalGameService::Sync() {
    Attach();
    WritePending();
}

void LocalGameService::Show(Tab tab) {
    requestedTab_ = tab;
    Sync();
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (scenes.FindLoaded(kScreenScene)) {
        // A screen already open is told by event; one loaded below can read requestedTab_ instead.
        tabRequested.Raise(tab);
        return;
    }
    if (!scenes.HasScene(kScreenScene)) {
        engine::Log::Error("no scene \"{}\" to open on top", kScreenScene);
        return;
    }
    // Two presses in one frame queue one screen.
    const std::int64_t frame = engine::Engine::Get().time().frameCount;
    if (frame == queuedFrame_) return;
    queuedFrame_ = frame;
    scenes.LoadScene(kScreenScene, engine::LoadSceneMode::Additive);
}

void LocalGameService::Attach() {
    const std::filesystem::path& file = engine::Preferences().filePath();
    if (file != attached_) {
        store_.Close();
        attached_ = file;
        // Another file: everything known goes into it too.
        for (auto& [id, unlock] : unlocked_) unlock.stored = false;
        for (auto& [board, places] : boards_)
            for (Place& place : places) place.stored = false;
        // Set even when there is nothing to save; WritePending clears it after its first complete
        // pass over an open store.
        pending_ = true;
    }
    // An empty path means there is no file, and everything stays in memory. An open store has been
    // read already, so the rows are loaded once per opening; after a failed opening each later
    // call tries again.
    if (attached_.empty() || store_.isOpen()) return;
    std::string error;
    if (!store_.Open(attached_, error)) {
        Failed("the achievements and leaderboards", error);
        return;
    }
    for (AchievementUnlock& unlock : store_.Unlocks(error)) {
        // The file's time is the first unlock's.
        unlocked_.insert_or_assign(std::move(unlock.id), Unlock{unlock.time, true});
    }
    for (const BoardPlace& place : store_.Places(error)) Merge(place.board, place.entry, true);
    if (!error.empty()) Failed("the stored achievements and leaderboards", error);
}

// Stops at the first failure with pending_ still set. Entries written before it are marked stored,
// so the next attempt goes on with the rest.
void LocalGameService::WritePending() {
    if (!pending_ || !store_.isOpen()) return;
    std::string error;
    for (auto& [id, unlock] : unlocked_) {
        if (unlock.stored) continue;
        if (!store_.AddUnlock({id, unlock.time}, error)) return Failed("the unlock of " + id, error);
        unlock.stored = true;
    }
    for (auto& [board, places] : boards_) {
        for (Place& place : places) {
            if (place.stored) continue;
            if (!store_.AddPlace(board, place.entry, error)) return Failed("a place on " + board, error);
            place.stored = true;
        }
    }
    pending_ = false;
    // A complete pass allows the next failure to warn again.
    warned_ = false;
}

// Keeps each board sorted from highest to lowest with no value twice. `stored` is true for rows
// read from the file, which then need no writing.
bool LocalGameService::Merge(std::string_view board, const BoardEntry& entry, bool stored) {
    auto it = boards_.find(board);
    if (it == boards_.end()) it = boards_.emplace(std::string(board), std::vector<Place>{}).first;
    std::vector<Place>& places = it->second;
    auto same = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.entry.value == entry.value; });
    if (same != places.end()) {
        // A repeated value keeps its first time.
        if (stored) *same = {entry, true};
        return false;
    }
    // The first lower value marks the insertion point: 40 goes to index 1 of 50, 30, 20. On a full
    // board of 10, a value below all the others gets index 10 and is refused, while one at index 3
    // pushes the last place out.
    auto at = std::find_if(places.begin(), places.end(), [&](const Place& p) { return p.entry.value < entry.value; });
    if (at - places.begin() >= GameServiceStore::kPlaces) return false;
    places.insert(at, {entry, stored});
    if (places.size() > static_cast<std::size_t>(GameServiceStore::kPlaces)) places.pop_back();
    return true;
}

void LocalGameService::Failed(std::string_view what, const std::string& error) {
    // Once until a write gets through again: a full disk would otherwise warn at every check.
    if (warned_) return;
    warned_ = true;
    engine::Log::Warning("Game service: cannot keep {} in \"{}\" ({}); it is written again at the next check", what,
                         attached_.string(), error);
}
