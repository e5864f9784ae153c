#include "../engine_fixture.h"

#include "engine/ui/font.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using FontTest = EngineTest;

// The font comes from the fontconfig library, not from a program looked up through PATH.
TEST_F(FontTest, TheSystemFontIsFoundWithoutAnyProgramOnThePath) {
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    const char* font = std::getenv("DUSTRUN_FONT");
    const std::string savedFont = font ? font : "";
    setenv("PATH", "/nonexistent", 1);
    unsetenv("DUSTRUN_FONT");

    engine::Fonts fonts;
    const std::filesystem::path found = fonts.Default();

    setenv("PATH", savedPath.c_str(), 1);
    if (font) setenv("DUSTRUN_FONT", savedFont.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(found)) << found;
    EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "no font found")) << found;
}

}  // namespace
