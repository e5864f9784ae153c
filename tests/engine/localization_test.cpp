#include "engine_fixture.h"

#include "engine/localization/localization.h"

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
