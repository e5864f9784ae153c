// Authored and generated content found by name under the asset roots: a build tree's assets/
// next to the executable, else the installed data folder under the prefix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets {
public:
    Assets();
    explicit Assets(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    // "data/CarStartValue_0" finds data/CarStartValue_0, .xml or .txt under the first root holding it.
    std::optional<std::filesystem::path> Find(std::string_view name) const;
    std::optional<std::string> LoadText(std::string_view name) const;

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    void AddRoot(std::filesystem::path root) { roots_.insert(roots_.begin(), std::move(root)); }

    // $DUSTRUN_ASSETS if set, then the first data folder found from `executableDir`: its assets/,
    // the installed one under the prefix, a build tree's one or two folders up.
    static std::vector<std::filesystem::path> RootsFor(const std::filesystem::path& executableDir);
    // The roots for this process's executable.
    static std::vector<std::filesystem::path> DefaultRoots();

private:
    std::vector<std::filesystem::path> roots_;
};

// The folder of this process's executable (/proc/self/exe), else the working folder.
std::filesystem::path ExecutableDir();

std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
