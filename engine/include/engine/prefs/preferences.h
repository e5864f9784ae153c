// The game's one preference store, its data folder, and a listing of what it holds.
#pragma once

#include "engine/prefs/preference_store.h"

#include <filesystem>
#include <iosfwd>

namespace engine {

// The running engine's store: in memory until OpenPreferences succeeds.
PreferenceStore& Preferences();

// Called before the first frame. A folder that cannot be created or written gives one error
// line and false; the game then runs on with its progress in memory.
bool OpenPreferences(const std::filesystem::path& dataDir);
// Back to an empty in-memory store.
void ClosePreferences();

// $XDG_DATA_HOME/dustrun, else ~/.local/share/dustrun.
std::filesystem::path DefaultDataDir();
// $XDG_STATE_HOME/dustrun, else ~/.local/state/dustrun: logs and other things worth keeping but not progress.
std::filesystem::path DefaultStateDir();

// Every entry, one line each, sorted by key: key = value, with line breaks, tabs and
// backslashes written as \n, \r, \t and \\ so that a value stays on its line.
void DumpPreferences(std::ostream& out);

}  // namespace engine
