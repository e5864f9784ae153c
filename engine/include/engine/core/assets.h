// Authored and generated content found by name under the asset roots
// (the build's generated assets first, then the source tree's assets/).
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

    // The default roots: $DUSTRUN_ASSETS if set, the build's assets, the installed ones, the source tree's.
    static std::vector<std::filesystem::path> DefaultRoots();

private:
    std::vector<std::filesystem::path> roots_;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
