// The game's one preference store, its data folder, and a listing of what it holds.
#pragma once

#include "engine/prefs/preference_store.h"

#include <filesystem>
#include <iosfwd>

namespace engine {

// The running engine's store: in memory until OpenPreferences succeeds.
PreferenceStore& Preferences();

// Called before the first frame; one line tells how it went. True when the folder's progress was
// read: writable, or read-only (a folder or disk that cannot be written; changes stay in memory).
// False when the folder cannot be used (the game runs on with a fresh progress in memory) or,
// with the Busy state, when another running copy owns it.
bool OpenPreferences(const std::filesystem::path& dataDir, StoreAccess access = StoreAccess::Own);
// Back to an empty in-memory store.
void ClosePreferences();

// $XDG_DATA_HOME/dustrun, else ~/.local/share/dustrun.
std::filesystem::path DefaultDataDir();
// $XDG_CONFIG_HOME/dustrun, else ~/.config/dustrun: the desktop's settings and the controls.
std::filesystem::path DefaultConfigDir();
// $XDG_STATE_HOME/dustrun, else ~/.local/state/dustrun: logs and other things worth keeping but not progress.
std::filesystem::path DefaultStateDir();

// Every entry, one line each, sorted by key: key = value, with line breaks, tabs and
// backslashes written as \n, \r, \t and \\ so that a value stays on its line.
void DumpPreferences(std::ostream& out);

}  // namespace engine
