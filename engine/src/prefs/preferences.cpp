/*
 * Connects the engine's preference store to the log and to the user's XDG folders. OpenPreferences
 * opens the store and then reads its state to choose the message, since the returned flag alone
 * does not tell a writable store from a read-only one. The folder functions only build paths and
 * create nothing.
 */
#include "engine/prefs/preferences.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <variant>

namespace engine {

PreferenceStore& Preferences() { return Engine::Get().preferences(); }

bool OpenPreferences(const std::filesystem::path& dataDir, StoreAccess access) {
    PreferenceStore& store = Preferences();
    std::string error;
    const bool opened = store.Open(dataDir, &error, access);
    // Told apart from the state below, because a recovered store may end up writable or read-only.
    // An empty set-aside path means the damaged file is still in its place.
    if (store.recovered()) {
        if (store.setAsidePath().empty())
            Log::Error("Preferences: the progress file in \"{}\" is damaged; what still reads is used", dataDir.string());
        else
            Log::Error("Preferences: the progress file was damaged; it is kept as \"{}\" and what still reads is used",
                       store.setAsidePath().string());
    }
    switch (store.state()) {
        case StoreState::Writable:
            Log::Info("Preferences: progress is kept in \"{}\"", store.filePath().string());
            break;
        case StoreState::ReadOnly:
            // Read-only is worth a warning only to a caller that asked to own the folder.
            if (access == StoreAccess::Own)
                Log::Warning("Preferences: the data folder \"{}\" cannot be written ({}); progress is read but will not "
                             "be saved",
                             dataDir.string(), store.readOnlyReason());
            break;
        case StoreState::Busy:
            Log::Error("Preferences: another copy of the game is using the data folder \"{}\"", dataDir.string());
            break;
        // Reached when Open refuses the folder of a store that was not open before; `error` then
        // holds the cause.
        case StoreState::Memory:
            Log::Error("Preferences: cannot use the data folder \"{}\" ({}); progress is kept in memory only",
                       dataDir.string(), error);
            break;
    }
    return opened;
}

void ClosePreferences() { Preferences().Close(); }

namespace {

// An XDG base folder for dustrun: the variable when it holds an absolute path (relative XDG
// paths are invalid and must be ignored), else `fallback` under the home folder.
std::filesystem::path XdgDir(const char* variable, const std::filesystem::path& fallback) {
    // With XDG_DATA_HOME=/data the result is /data/dustrun. Unset or relative, and with
    // HOME=/home/player, it is /home/player/.local/share/dustrun.
    if (const char* xdg = std::getenv(variable); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "dustrun";
    std::filesystem::path home;
    // An empty HOME counts as unset, and the user database is asked instead.
    if (const char* env = std::getenv("HOME"); env && env[0]) {
        home = env;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    return home / fallback / "dustrun";
}

}  // namespace

std::filesystem::path DefaultDataDir() { return XdgDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share"); }

std::filesystem::path DefaultConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DefaultStateDir() { return XdgDir("XDG_STATE_HOME", std::filesystem::path(".local") / "state"); }

void DumpPreferences(std::ostream& out) {
    for (const auto& [key, value] : Preferences().entries()) {
        out << key << " = ";
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            out << *number;
        } else {
            // Escaping keeps a text value on one line. The backslash is doubled so that a real
            // line break and a typed backslash followed by n come out differently.
            for (char c : std::get<std::string>(value)) {
                switch (c) {
                    case '\n': out << "\\n"; break;
                    case '\r': out << "\\r"; break;
                    case '\t': out << "\\t"; break;
                    case '\\': out << "\\\\"; break;
                    default: out << c;
                }
            }
        }
        out << '\n';
    }
}

}  // namespace engine
