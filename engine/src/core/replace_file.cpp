/*
 * Writes the text to a ".part" file beside the target and then renames it over the target, so a
 * failed write leaves the old file as it was.
 */
#include "engine/core/replace_file.h"

#include "engine/core/log.h"

#include <fstream>
#include <system_error>

namespace engine {

bool ReplaceFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        // Checked after close, which flushes the buffer, so a failure to open, write or flush all
        // ends up here.
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            Log::Error("Cannot write {}", path.string());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Log::Error("Cannot replace {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
