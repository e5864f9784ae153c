// The game's readers of outside text, one entry per fuzz target. Each takes any bytes and must
// neither crash, leak nor reach undefined behaviour; the fuzz targets and the regression test over
// tests/fuzz_regressions/ run the same entries.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace fuzz {

struct Loader {
    std::string_view name;
    // Empty when the reader behaved; otherwise what went wrong (a round trip that changed the record).
    std::string (*run)(std::string_view bytes);
};

std::span<const Loader> Loaders();
// Null for an unknown name.
const Loader* FindLoader(std::string_view name);

}  // namespace fuzz
