#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogClipTest, LongTextIsCutBetweenCharactersAndTellsItsLength) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string clipped;
    };
    const Case cases[] = {
        {"short", 64, "short"},
        {"", 0, ""},
        {"abcdef", 6, "abcdef"},
        {"abcdefg", 6, "abcdef… (7 bytes)"},
        // "ї" is two bytes: a cut inside it keeps the whole character out.
        {"абвгдї", 11, "абвгд… (12 bytes)"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 4, "\xE2\x82\xAC… (6 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::LogClip(c.text, c.limit), c.clipped) << c.text;
    EXPECT_EQ(engine::LogClip(std::string(100'000'000, '9')).size(), std::string("… (100000000 bytes)").size() + 64);
}

}  // namespace
