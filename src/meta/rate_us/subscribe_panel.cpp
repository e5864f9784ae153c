// Layout on the 1280x720 reference screen: a 760x440 window in the middle with the three pages
// side by side, each a round button with its prize under it and its check mark on its shoulder.
#include "meta/rate_us/subscribe_panel.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "meta/rate_us/subscribe_controller.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

constexpr Vec2 kWindow{760, 440};
constexpr float kPageGap = 230;
constexpr float kButtonSize = 128;

std::string Text(const char* key) { return StringExtensions::Localize(key); }

engine::Button* PageButton(GameObject* parent, std::string name, const char* icon, Vec2 position) {
    engine::Image* face = engine::CreateImage(parent, std::move(name), "HUD", "btn_round", kCentre, position,
                                              {kButtonSize, kButtonSize});
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    Picture(&face->gameObject(), "Icon", icon, {-2, 2}, {kButtonSize * 0.55f, kButtonSize * 0.55f});
    return button;
}

}  // namespace

SubscribeController* BuildSubscribePanel(GameObject* parent, Vec2 showAt, int focusOrder) {
    // The controller binds what is built here when it is enabled, also outside a scene's build.
    engine::Engine& engine = engine::Engine::Get();
    engine.BeginBuild();
    GameObject* holder = engine::CreateRect(parent, "Subscribe");
    engine::RectOf(*holder).Stretch();
    auto* controller = holder->AddComponent<SubscribeController>();
    controller->showButton = TextButton(holder, "SubscribeShow", Text("FOLLOW US"), 30, showAt, {260, 72}, kGold);

    GameObject* window = ModalPanel(holder, "SubscribePanel", kWindow);
    controller->panel = window->parent();
    controller->focus = Focus(controller->panel, nullptr, focusOrder);
    Label(window, "Title", Text("FOLLOW US"), 42, {0, 172}, {kWindow.x - 200, 60});
    Paragraph(window, "Text", Text("A prize for each page you follow, once."), 28, {0, 108}, {kWindow.x - 80, 70});

    const char* names[] = {"YouTube", "FaceBook", "Instagram"};
    const char* icons[] = {"icon_channel", "icon_social", "icon_photo"};
    const char* captions[] = {"VIDEO CHANNEL", "COMMUNITY", "PHOTOS"};
    for (std::size_t i = 0; i < SubscribeController::kPages; ++i) {
        const float x = (static_cast<float>(i) - 1) * kPageGap;
        engine::Button* button = PageButton(window, std::string("Page") + names[i], icons[i], {x, -14});
        controller->pageButtons[i] = button;
        engine::Image* check = Picture(&button->gameObject(), "Check", "stamp_taken", {48, 48}, {56, 56});
        controller->checkMarks[i] = &check->gameObject();
        Label(window, std::string("Caption") + names[i], Text(captions[i]), 24, {x, -106}, {210, 34});
        Picture(window, std::string("Coin") + names[i], "coin", {x - 52, -152}, {40, 40});
        controller->prizeTexts[i] = Label(window, std::string("Prize") + names[i], "", 32, {x + 29, -152}, {110, 44},
                                          engine::TextAnchor::MiddleLeft);
    }
    controller->closeButton = CloseButton(window, kWindow);
    controller->focus->firstSelected = controller->pageButtons[0];
    engine.EndBuild();
    return controller;
}
