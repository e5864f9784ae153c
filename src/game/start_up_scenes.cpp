#include "game/start_up_scenes.h"

#include "audio/audio.h"
#include "audio/audio_switches.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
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
#include "game/new_logo_scripts.h"
#include "game/preloader_image.h"
#include "game/start_up_loader.h"
#include "progress/progress.h"
#include "race/tutorial_logic.h"
#include "ui/alpha_actor.h"
#include "ui/palette.h"
#include "ui/tween_rotation.h"
#include "ui/tween_scale.h"

#include <string>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kSand{0.98f, 0.85f, 0.60f, 1};
constexpr Color kDusk{0.93f, 0.55f, 0.28f, 1};
constexpr Color kPlayGreen{0.30f, 0.69f, 0.24f, 1};

void CreateCamera(Color background) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->backgroundColor = background;
}

// Sand below, a dusk band on the horizon: the desert every start-up screen stands on.
GameObject* CreateBackdrop(engine::Canvas* canvas) {
    GameObject* root = &canvas->gameObject();
    engine::Image* sky = engine::CreateImage(root, "Background", "", "", {0.5f, 0.5f}, {}, {100, 100}, kSand);
    engine::RectOf(sky->gameObject()).Stretch();
    engine::Image* band = engine::CreateImage(&sky->gameObject(), "Horizon", "", "", {0.5f, 0.0f}, {}, {100, 100}, kDusk);
    engine::RectTransform& rt = engine::RectOf(band->gameObject());
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 0.22f};
    rt.pivot = {0.5f, 0};
    rt.sizeDelta = {0, 0};
    band->raycastTarget = false;
    sky->raycastTarget = false;
    return &sky->gameObject();
}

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
    CreateCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    GameObject* root = &canvas->gameObject();
    CreateBackdrop(canvas);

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
}

void BuildPreloader(engine::Scene&) {
    CreateCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("LoaderCanvas", {1280, 720}, 100);
    GameObject* root = &canvas->gameObject();
    GameObject* backdrop = CreateBackdrop(canvas);
    engine::Image* spinner = engine::CreateImage(root, "Spinner", "Interface", "spinner", {0.5f, 0.5f}, {0, 10}, {96, 96});
    spinner->gameObject().AddComponent<TweenRotation>()->Speed = {0, 0, -270};
    engine::Text* caption = engine::CreateText(root, "LoadingText", "", 40, {0.5f, 0.5f}, {0, -80}, {600, 60}, kInk);
    auto* picture = GameObject::Create("Preloader")->AddComponent<PreloaderImage>();
    picture->customImage = backdrop;
    picture->loadingText = caption;
}

// Stands in for the main menu until it exists: the title and a Play button. Play leads to the
// lesson race the first time, then to the garage.
class TemporaryMenu : public engine::Component {
public:
    engine::Button* play = nullptr;
    engine::GameObject* loading = nullptr;

    void Start() override {
        Game::OnStateChange(gameState::Menu);
        TutorialLogic::InitTutorial();
        if (play) play->onClick.Add([this] { Play(); });
    }

private:
    void Play() {
        Audio::PlayAction(Audio::Action::OnClick);
        play->gameObject().SetActive(false);
        if (loading) loading->SetActive(true);
        if (TutorialLogic::OnMenuPlayClick()) return;
        Game::LoadLevel(GameScene::Garage);
    }
};

void BuildMenu(engine::Scene&) {
    ApplyStoredAudioSwitches();
    CreateCamera(kSand);
    engine::Canvas* canvas = engine::CreateCanvas("Canvas");
    GameObject* root = &canvas->gameObject();
    CreateBackdrop(canvas);
    engine::Image* title = engine::CreateImage(root, "Title", "Logo", "logo", {0.5f, 1.0f}, {0, -200}, {640, 300});
    title->preserveAspect = true;
    title->raycastTarget = false;
    engine::ButtonParts play = engine::CreateButton(root, "Play", StringExtensions::Localize("PLAY"), {0.5f, 0.0f}, {0, 210},
                                                    {320, 112}, kPlayGreen);
    auto* pulse = play.object->AddComponent<TweenScale>();
    pulse->EndScale = {1.06f, 1.06f, 1};
    pulse->_Time = 0.6f;
    play.label->SetColor(kCream);
    engine::Text* loading = engine::CreateText(root, "Loading", StringExtensions::Localize("LOADING"), 44, {0.5f, 0.0f},
                                               {0, 210}, {600, 80}, kInk);
    loading->gameObject().SetActive(false);
    engine::CreateText(root, "Version", Progress::settings().Version, 22, {1, 0}, {-90, 30}, {160, 40}, kInk);
    // Escape stays with the quit question.
    root->AddComponent<engine::FocusScope>()->firstSelected = play.button;
    auto* menu = GameObject::Create("Menu")->AddComponent<TemporaryMenu>();
    menu->play = play.button;
    menu->loading = &loading->gameObject();
}

}  // namespace

void RegisterStartUpScenes() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene("Splash", BuildSplash);
    scenes.RegisterScene("Preloader", BuildPreloader);
    scenes.RegisterScene("Menu", BuildMenu);
}
