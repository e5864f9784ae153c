#include "engine/core/assets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

Assets::Assets() : roots_(DefaultRoots()) {}

std::vector<std::filesystem::path> Assets::DefaultRoots() {
    std::vector<std::filesystem::path> roots;
    if (const char* env = std::getenv("DUSTRUN_ASSETS"); env && *env) roots.emplace_back(env);
#ifdef DUSTRUN_BUILD_DIR
    roots.emplace_back(std::filesystem::path(DUSTRUN_BUILD_DIR) / "assets");
#endif
#ifdef DUSTRUN_SOURCE_DIR
    roots.emplace_back(std::filesystem::path(DUSTRUN_SOURCE_DIR) / "assets");
#endif
    return roots;
}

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
