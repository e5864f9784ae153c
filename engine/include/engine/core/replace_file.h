// Writes a whole file or nothing: the text goes to a temporary file beside it, renamed over
// the old one once complete.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// False, with an error line naming the file, when it cannot be written; the old file stays.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text);

}  // namespace engine
