// A gettext catalogue (.mo) checked before Boost.Locale reads it: Boost trusts the file's offsets,
// so a damaged catalogue would make it read past the end (or divide by a hash size of two).
#pragma once

#include <string>
#include <string_view>

namespace engine::mo_catalogue {

// True when every table, string and hash slot lies inside the file and every string ends in a
// NUL; otherwise false, with what is wrong in `error`.
bool IsWellFormed(std::string_view bytes, std::string& error);

}  // namespace engine::mo_catalogue
