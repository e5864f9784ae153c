/*
 * Builds the log-in button and handles its press. BuildMenuFBButton creates the button, adds the
 * component to its object, connects the click to OnClick and then fills in the two look objects,
 * which OnEnable switches off. A press plays the click sound and logs an event; it leaves both
 * looks as they are.
 */
#include "meta/friends/menu_fb_button.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "services/analytics_manager.h"

void MenuFBButton::OnEnable() {
    // The looks are assigned after the component is added, so either may still be null here.
    if (loggedIn) loggedIn->SetActive(false);
    if (loggedOut) loggedOut->SetActive(false);
}

void MenuFBButton::OnClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    AnalyticsManager::LogEvent(Vantiro::Analytics::AnalyticsEvent::menu_clicks::fb_login);
}

MenuFBButton* BuildMenuFBButton(engine::GameObject* parent, engine::Vec2 anchor, engine::Vec2 position) {
    engine::ButtonParts parts = engine::CreateButton(parent, "FBButton", StringExtensions::Localize("LOG IN"), anchor,
                                                     position, MenuFBButton::kSize, window_widgets::kVideo);
    parts.label->fontSize = 32;
    parts.label->bestFit = true;
    parts.label->minFontSize = 20;
    engine::RectOf(parts.label->gameObject()).Stretch(16, 8, 16, 8);
    auto* fb = parts.object->AddComponent<MenuFBButton>();
    fb->button = parts.button;
    // Wired here rather than as it wakes, so that the menu may build it inside a scene build or not.
    parts.button->onClick.Add([fb] { fb->OnClick(); });
    // Each tuple carries the address of a member, so one loop can create both images and store
    // each object in its own field.
    for (auto [name, sprite, look] : {std::tuple{"LoggedIn", "toggle_check", &fb->loggedIn},
                                      std::tuple{"LoggedOut", "toggle_box", &fb->loggedOut}}) {
        engine::Image* image = engine::CreateImage(parts.object, name, "Interface", sprite, {1, 1}, {-6, -6}, {36, 36});
        image->raycastTarget = false;
        *look = &image->gameObject();
    }
    return fb;
}
