// The check a gettext catalogue passes before Boost.Locale reads it: a sound one passes, and each
// damage that would make Boost read past the end or divide by zero is refused with its reason.
#include "engine/localization/mo_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

void Put(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

void Append(std::string& bytes, std::uint32_t value) {
    bytes.append(4, '\0');
    Put(bytes, bytes.size() - 4, value);
}

// Little-endian, the keys' table then the texts' table then the strings, no hash table.
std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& pairs) {
    const auto count = static_cast<std::uint32_t>(pairs.size());
    std::string bytes;
    for (std::uint32_t word : {0x950412deu, 0u, count, 28u, 28 + 8 * count, 0u, 28 + 16 * count}) Append(bytes, word);
    std::string strings;
    std::vector<std::uint32_t> tables[2];
    for (const auto& [key, text] : pairs) {
        for (int t = 0; t < 2; ++t) {
            const std::string& s = t == 0 ? key : text;
            tables[t].push_back(static_cast<std::uint32_t>(s.size()));
            tables[t].push_back(static_cast<std::uint32_t>(28 + 16 * count + strings.size()));
            strings += s;
            strings += '\0';
        }
    }
    for (const auto& table : tables)
        for (std::uint32_t word : table) Append(bytes, word);
    return bytes + strings;
}

// A hash table of three slots at the end, naming these strings (0 for none, else the index + 1).
void AddHashTable(std::string& bytes, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Put(bytes, 20, 3);
    Put(bytes, 24, static_cast<std::uint32_t>(bytes.size()));
    for (std::uint32_t slot : {a, b, c}) Append(bytes, slot);
}

TEST(MoCatalogue, ASoundCataloguePassesAndEachDamageIsRefused) {
    const std::string sound = Catalogue({{"", "Content-Type: text/plain; charset=UTF-8\n"}, {"BUY", "КУПИТИ"}});
    struct Case {
        const char* what;
        void (*damage)(std::string&);
        bool passes;
    };
    const Case cases[] = {
        {"as written", [](std::string&) {}, true},
        {"with a hash table", [](std::string& b) { AddHashTable(b, 0, 2, 1); }, true},
        {"cut inside its header", [](std::string& b) { b.resize(20); }, false},
        {"no catalogue", [](std::string& b) { Put(b, 0, 0x12345678); }, false},
        {"cut short", [](std::string& b) { b.resize(b.size() - 3); }, false},
        {"a key's offset past the end", [](std::string& b) { Put(b, 28 + 12, 1'000'000); }, false},
        {"a text's length past the end", [](std::string& b) { Put(b, 44 + 8, 0xffffffff); }, false},
        {"the last text without its NUL", [](std::string& b) { b.back() = 'x'; }, false},
        {"the keys' table past the end", [](std::string& b) { Put(b, 12, static_cast<std::uint32_t>(b.size())); }, false},
        {"a hash table of two slots",
         [](std::string& b) {
             Put(b, 20, 2);
             Put(b, 24, 28);
         },
         false},
        {"a hash slot that names no string", [](std::string& b) { AddHashTable(b, 0, 9, 1); }, false},
        {"the hash table past the end",
         [](std::string& b) {
             AddHashTable(b, 0, 2, 1);
             b.resize(b.size() - 1);
         },
         false},
    };
    for (const Case& c : cases) {
        std::string bytes = sound;
        c.damage(bytes);
        std::string error;
        EXPECT_EQ(engine::mo_catalogue::IsWellFormed(bytes, error), c.passes) << c.what << ": " << error;
        EXPECT_EQ(error.empty(), c.passes) << c.what;
    }
}

}  // namespace
