// Every text of the menu and its windows fits its box in English, Ukrainian and Russian, the reset
// asking its longer second question.
#include "menu_fixture.h"

#include "engine/localization/localization.h"
#include "engine/platform/platform.h"
#include "garage/texts_fit.h"

namespace {

TEST_F(MenuTest, EveryTextFitsItsBoxInEveryLanguage) {
    engine::OffscreenPlatform offscreen(engine(), 1280, 720);
    for (const char* lang : {"en", "uk", "ru"}) {
        Progress::levels().Lang = lang;
        OpenMenu();
        view()->ShowResetConfirmBtns(true);
        ExpectTextsFit(*engine::Find("Canvas"), offscreen.backend(), lang);
    }
    engine().localization().SetLanguage("en");
}

}  // namespace
