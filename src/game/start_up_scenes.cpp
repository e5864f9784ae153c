#include "game/start_up_scenes.h"

#include "audio/audio_switches.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/age_controller.h"
#include "game/age_wheel.h"
#include "game/flow/game.h"
#include "game/flow/string_extensions.h"
#include "game/menu_preload.h"
#include "game/new_logo_scripts.h"
#include "game/preloader_image.h"
#include "game/splash_skip.h"
#include "game/start_up_loader.h"
#include "menu/menu_scene.h"
#include "progress/progress.h"
#include "ui/alpha_actor.h"
#include "ui/desert_backdrop.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"

#include <string>

namespace {

using engine::GameObject;

engine::ButtonParts CreateConsentButton(GameObject* parent, const char* name, const char* key, float x) {
    return engine::CreateButton(parent, name, StringExtensions::Localize(key), {0.5f, 0.2f}, {x, 0}, {200, 80}, kCream);
}

void BuildAgePicker(GameObject* canvas, AgeController& ages) {
    engine::Image* panel = engine::CreateImage(canvas, "AgePanel", "Interface", "panel", {0.5f, 0.5f}, {}, {420, 520}, kCream);
    panel->type = engine::ImageType::Sliced;
    for (float& b : panel->border) b = 48;
    GameObject* obj = &panel->gameObject();
    GameObject* view = engine::CreateRect(obj, "Viewport", {0.5f, 0.55f}, {}, {300, 250});
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.2f});
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollMovement::Unrestricted;
    view->AddComponent<AgeWheel>()->ages = &ages;
    GameObject* content = engine::CreateRect(view, "Content", {0.5f, 0.5f}, {}, {300, 50});
    scroll->content = content->GetComponent<engine::RectTransform>();
    for (int i = 0; i < AgeController::kEntries; ++i) {
        engine::Image* entry = engine::CreateImage(content, std::to_string(i), "", "", {0.5f, 0.5f}, {}, {280, 46},
                                                   {1, 1, 1, 0.35f});
        entry->raycastTarget = false;
        engine::CreateText(&entry->gameObject(), "Text", "", 34, {0.5f, 0.5f}, {}, {280, 46}, kInk);
        ages.entries.push_back(&entry->gameObject());
    }
    engine::ButtonParts ok = engine::CreateButton(obj, "Confirm", "OK", {0.5f, 0.12f}, {}, {200, 80}, kPlayGreen);
    engine::Image* inactive = engine::CreateImage(obj, "ConfirmInactive", "Interface", "button", {0.5f, 0.12f}, {}, {200, 80},
                                                  {0.6f, 0.6f, 0.6f, 1});
    ages.scroll = scroll;
    ages.content = scroll->content;
    ages.confirmButton = ok.button;
    ages.confirmInactive = &inactive->gameObject();
    ages.obj = obj;
    // OK is hidden until an age is picked; till then the focus starts on the wheel.
    obj->AddComponent<engine::FocusScope>()->firstSelected = ok.button;
    obj->SetActive(false);
}

void BuildSplash(engine::Scene&) {
    ApplyStoredAudioSwitches();
    CreateScreenCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    GameObject* root = &canvas->gameObject();
    CreateDesertBackdrop(canvas);

    GameObject* loaderObject = GameObject::Create("StartUpLoader");
    auto* loader = loaderObject->AddComponent<StartUpLoader>();
    loader->Version = DUSTRUN_VERSION;
    loader->SetEnabled(false);

    engine::Image* logo = engine::CreateImage(root, "Logo", "Logo", "logo", {0.5f, 0.5f}, {0, 20}, {768, 360});
    logo->preserveAspect = true;
    logo->SetColor({1, 1, 1, 0});
    GameObject* logoObject = &logo->gameObject();
    auto* actor = logoObject->AddComponent<AlphaActor>();
    actor->target = logo;
    auto* next = logoObject->AddComponent<NewLogoScripts>();
    next->_startUpLoader = loader;
    actor->callback.Add([next] { next->Next(); });
    logoObject->SetActive(false);
    loader->Objs.push_back(logoObject);
    logoObject->AddComponent<MenuPreload>()->logo = logo;
    auto* skip = loaderObject->AddComponent<SplashSkip>();
    skip->loader = loader;
    skip->logo = actor;

    engine::Image* window = engine::CreateImage(root, "GDPR_Window", "Interface", "panel", {0.5f, 0.5f}, {}, {640, 360}, kCream);
    window->type = engine::ImageType::Sliced;
    for (float& b : window->border) b = 48;
    loader->GDPR_Window = &window->gameObject();
    loader->GDPR_Yes = CreateConsentButton(&window->gameObject(), "GDPR_Yes", "YES", -130).button;
    loader->GDPR_No = CreateConsentButton(&window->gameObject(), "GDPR_No", "NO", 130).button;
    auto* consent = window->gameObject().AddComponent<engine::FocusScope>();
    consent->firstSelected = loader->GDPR_Yes;
    // Backing out of the question declines.
    engine::Button* no = loader->GDPR_No;
    consent->onCancel.Add([no] { no->Press(); });
    window->gameObject().SetActive(false);

    GameObject* agesObject = GameObject::Create("AgeController");
    auto* ages = agesObject->AddComponent<AgeController>();
    ages->startUpLoader = loader;
    BuildAgePicker(root, *ages);
    skip->questions = {loader->GDPR_Window, ages->obj};
}

void BuildPreloader(engine::Scene&) {
    CreateScreenCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("PreloaderCanvas", {1280, 720}, 100);
    GameObject* root = &canvas->gameObject();
    GameObject* backdrop = CreateDesertBackdrop(canvas);
    engine::Image* spinner = engine::CreateImage(root, "Spinner", "Interface", "spinner", {0.5f, 0.5f}, {0, 10}, {96, 96});
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    engine::Text* caption = engine::CreateText(root, "LoadingText", "", 40, {0.5f, 0.5f}, {0, -80}, {600, 60}, kInk);
    auto* picture = GameObject::Create("Preloader")->AddComponent<PreloaderImage>();
    picture->customImage = backdrop;
    picture->loadingText = caption;
}

}  // namespace

void RegisterStartUpScenes() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene("Splash", BuildSplash);
    scenes.RegisterScene("Preloader", BuildPreloader);
    scenes.RegisterScene("Menu", BuildMenuScene);
}
