#include "menu/credits_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "menu/menu_widgets.h"
#include "ui/palette.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

constexpr engine::Color kCaptionBlue{0x24 / 255.0f, 0x72 / 255.0f, 0xB6 / 255.0f, 1};
constexpr float kWidth = 560;
constexpr float kLine = 30;
constexpr float kGap = 14;

struct Role {
    std::string_view key;
    std::initializer_list<std::string_view> people;
};

const Role kRoles[] = {
    {"PRODUCERS", {"Marta Hollis", "Oleh Verbin"}},
    {"PROGRAMMING", {"Ivan Dorosh", "Sam Keller", "Lina Petrak"}},
    {"ART", {"Tonya Reyes", "Bohdan Klym"}},
    {"LEVEL DESIGN", {"Andriy Sotnyk"}},
    {"MISUC & SOUND", {"Kira Vance"}},
    {"TESTERS", {"Dan Moroz", "Eva Lind", "Petro Haidai"}},
};

constexpr std::string_view kMaker = "Vantiro Games";
constexpr std::string_view kMakerAddress = "www.vantiro.example";

engine::Text* Line(engine::GameObject* column, std::string_view text, float& y, float size, engine::Color color) {
    engine::Text* line = engine::CreateText(column, std::string(text), text, size, {0.5f, 1}, {0, y - kLine / 2},
                                            {kWidth, kLine}, color);
    line->wrap = false;
    line->bestFit = true;
    line->minFontSize = size * 0.6f;
    y -= kLine;
    return line;
}

}  // namespace

engine::GameObject* BuildCreditsText(engine::GameObject* viewport, MenuView& view) {
    engine::GameObject* column = engine::CreateRect(viewport, "CreditsText", {0.5f, 1}, {}, {kWidth, 100});
    engine::RectOf(*column).pivot = {0.5f, 1};
    float y = 0;
    Line(column, kMaker, y, 30, kInk);
    for (const Role& role : kRoles) {
        y -= kGap;
        engine::Text* caption = MenuCaption(view, column, std::string(role.key), role.key, 28, {0.5f, 1},
                                            {0, y - kLine / 2}, {kWidth, kLine}, kCaptionBlue);
        caption->minFontSize = 18;
        y -= kLine;
        for (std::string_view person : role.people) Line(column, person, y, 24, kInk);
    }
    y -= kGap;
    Line(column, kMakerAddress, y, 24, kCaptionBlue);
    engine::RectOf(*column).sizeDelta = {kWidth, -y};
    return column;
}
