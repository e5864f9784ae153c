/*
 * Checks the bytes of a gettext .mo catalogue before a reader follows its offsets. IsWellFormed
 * goes through the header, the two string tables, each string's bounds and final NUL, and then the
 * optional hash table, and stops at the first problem with the reason in error. Offsets are
 * compared with the size before the bytes behind them are read.
 */
#include "engine/localization/mo_catalogue.h"

#include <fmt/format.h>

#include <cstdint>

namespace engine::mo_catalogue {

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;
constexpr std::size_t kHeaderSize = 28;

}  // namespace

bool IsWellFormed(std::string_view bytes, std::string& error) {
    auto fail = [&error](std::string why) {
        error = std::move(why);
        return false;
    };
    if (bytes.size() < kHeaderSize) return fail("shorter than its header");
    // Puts four bytes together by hand, so neither alignment nor the host's byte order matters. It
    // checks no bounds; that has to be done before the call.
    auto word = [&bytes](std::uint64_t at, bool swapped) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[at + static_cast<std::uint64_t>(i)]);
            value |= static_cast<std::uint32_t>(byte) << (swapped ? 8 * (3 - i) : 8 * i);
        }
        return value;
    };
    const std::uint32_t magic = word(0, false);
    if (magic != kMagic && magic != kMagicSwapped) return fail("no catalogue's magic number");
    // The magic was read as little-endian, so finding it reversed means the other words are
    // big-endian.
    const bool swapped = magic == kMagicSwapped;
    const std::uint64_t size = bytes.size();
    const std::uint64_t count = word(8, swapped), keys = word(12, swapped), texts = word(16, swapped);
    const std::uint64_t hashSize = word(20, swapped), hashes = word(24, swapped);
    // 64-bit sums: no 32-bit offset plus length can wrap around.
    if (keys + 8 * count > size || texts + 8 * count > size) return fail("a string table past the end");
    for (std::uint64_t table : {keys, texts}) {
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint64_t length = word(table + 8 * i, swapped), at = word(table + 8 * i + 4, swapped);
            // The >= leaves room for the NUL: in 100 bytes, a string of length 9 at offset 90 has
            // its NUL at 99, while length 10 is refused.
            if (at + length >= size || bytes[at + length] != '\0')
                return fail(fmt::format("string {} runs past the end or lacks its NUL", i));
        }
    }
    if (hashSize == 0) return true;
    // The lookup steps by 1 + hash % (size - 2).
    if (hashSize < 3) return fail("a hash table of fewer than three slots");
    if (hashes + 4 * hashSize > size) return fail("the hash table past the end");
    // A slot holds a string's number counted from 1, or 0 when empty, so count itself is still
    // valid.
    for (std::uint64_t i = 0; i < hashSize; ++i)
        if (word(hashes + 4 * i, swapped) > count) return fail(fmt::format("hash slot {} names no string", i));
    return true;
}

}  // namespace engine::mo_catalogue
