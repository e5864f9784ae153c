// The 64-bit FNV-1a hash, fed byte by byte: the checksum of stored entries and of replay files.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct Fnv1a64 {
    std::uint64_t value = 14695981039346656037ull;

    void Add(unsigned char byte) {
        value ^= byte;
        value *= 1099511628211ull;
    }
    void Add(std::string_view bytes) {
        for (const char c : bytes) Add(static_cast<unsigned char>(c));
    }
};

}  // namespace engine
