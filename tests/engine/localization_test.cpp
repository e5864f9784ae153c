#include "engine_fixture.h"

#include "engine/localization/localization.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, TextsFollowTheLanguageAndMissingKeysShowThemselvesOnce) {
    struct Case {
        const char* lang;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"en", "LOADING", "LOADING"},  {"uk", "LOADING", "ЗАВАНТАЖЕННЯ"}, {"ru", "BUY", "КУПИТЬ"},
        {"uk", "DAY *", "ДЕНЬ *"},     {"ru", "m", "м"},                   {"en", "MISUC & SOUND", "MUSIC & SOUND"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine().localization().SetLanguage(c.lang));
        EXPECT_EQ(engine().localization().Get(c.key), c.text) << c.lang << " " << c.key;
    }
    log_.Clear();
    EXPECT_EQ(engine().localization().Get("NO SUCH KEY"), "NO SUCH KEY");
    EXPECT_EQ(engine().localization().Get("NO SUCH KEY"), "NO SUCH KEY");
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

TEST_F(LocalizationTest, ADamagedCatalogueIsLeftUnreadAndItsKeysShownWithOneError) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dustrun-loc-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "loc" / "uk" / "LC_MESSAGES");
    std::ofstream(root / "loc" / "LINGUAS") << "en uk\n";
    // A catalogue's header with a hash table of two slots: Boost would divide by zero on a lookup.
    std::string header;
    for (std::uint32_t word : {0x950412deu, 0u, 0u, 28u, 28u, 2u, 28u, 0u, 0u})
        for (int i = 0; i < 4; ++i) header += static_cast<char>(word >> (8 * i));
    std::ofstream(root / "loc" / "uk" / "LC_MESSAGES" / "dustrun.mo", std::ios::binary) << header;
    engine().assets().AddRoot(root);

    ASSERT_TRUE(engine().localization().SetLanguage("uk"));
    EXPECT_EQ(engine().localization().Get("BUY"), "BUY");
    EXPECT_EQ(engine().localization().Get("LOADING"), "LOADING");
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "damaged"));
    std::filesystem::remove_all(root);
}

TEST_F(LocalizationTest, SupportedLanguagesHaveEnglishNamesAndOthersAreRefused) {
    const auto& languages = engine().localization().supportedLanguages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[1].code, "uk");
    EXPECT_EQ(languages[1].englishName, "Ukrainian");
    ASSERT_TRUE(engine().localization().SetLanguage("ru"));
    EXPECT_FALSE(engine().localization().SetLanguage("de"));
    EXPECT_EQ(engine().localization().currentLanguage(), "ru");
    engine().localization().SetLanguage("en");
}

}  // namespace
