#include "engine/core/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace {

// A build tree's data folder, next to the executable.
constexpr const char* kBuildFolder = "assets";
// The installed data folder, relative to the installed executable.
constexpr const char* kInstalledFolder = DUSTRUN_INSTALLED_DATA;

}  // namespace

Assets::Assets() : roots_(DefaultRoots()) {}

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : self.parent_path();
}

std::vector<std::filesystem::path> Assets::RootsFor(const std::filesystem::path& executableDir) {
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("DUSTRUN_ASSETS"); env && *env) roots.emplace_back(env);
    std::error_code ec;
    // A build tree holds the game next to its assets; an installed game finds them under the
    // prefix; the build's tools and benchmarks sit one or two folders below the build tree.
    const std::filesystem::path candidates[] = {
        executableDir / kBuildFolder,
        (executableDir / kInstalledFolder).lexically_normal(),
        executableDir.parent_path() / kBuildFolder,
        executableDir.parent_path().parent_path() / kBuildFolder,
    };
    for (const auto& candidate : candidates) {
        if (std::filesystem::is_directory(candidate / "data", ec)) {
            roots.push_back(candidate);
            break;
        }
    }
    return roots;
}

std::vector<std::filesystem::path> Assets::DefaultRoots() { return RootsFor(ExecutableDir()); }

std::optional<std::filesystem::path> Assets::Find(std::string_view name) const {
    static const char* const kExtensions[] = {"", ".xml", ".txt"};
    std::error_code ec;
    for (const auto& root : roots_) {
        for (const char* ext : kExtensions) {
            std::filesystem::path p = root / (std::string(name) + ext);
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::LoadText(std::string_view name) const {
    auto path = Find(name);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine
