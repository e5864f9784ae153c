// Both comics are one page: two rows of panels on a cream sheet, each panel with its caption box
// drawn in its top strip, and a strip below them for the button that ends the comic. The page is
// fitted whole to the screen.
#include "meta/comics/comic_scenes.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "meta/comics/comic_page_fit.h"
#include "meta/comics/comics.h"
#include "meta/comics/final_comics.h"
#include "ui/palette.h"

#include <span>

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kPage{1240, 720};
constexpr Vec2 kSmall{400, 300}, kWide{610, 300};
constexpr float kTopRow = 200, kBottomRow = -120;
// The caption box every panel drawing keeps free along its top edge.
constexpr float kCaptionInset = 14, kCaptionHeight = 72, kCaptionFont = 20;
constexpr Vec2 kEndButton{300, 70};
constexpr float kEndButtonY = -316;
constexpr engine::Color kPlayGreen{0.30f, 0.69f, 0.24f, 1};
// The final comic lies over the race's HUD and its windows; its focus stays on top of theirs.
constexpr int kOnTop = 40;

struct Panel {
    const char* sprite;
    const char* caption;
    Vec2 position;
    Vec2 size;
};

const Panel kOpening[] = {
    {"1_town", "COMICS 1", {-420, kTopRow}, kSmall},
    {"2_saucer", "COMICS 2", {0, kTopRow}, kSmall},
    {"3_threat", "COMICS 3", {420, kTopRow}, kSmall},
    {"4_launcher", "COMICS 4", {-315, kBottomRow}, kWide},
    {"5_road", "COMICS 5", {315, kBottomRow}, kWide},
};

const Panel kFinal[] = {
    {"1_hit", "FINAL COMICS 1", {-315, kTopRow}, kWide},
    {"2_fall", "FINAL COMICS 2", {315, kTopRow}, kWide},
    {"3_water", "FINAL COMICS 3", {-420, kBottomRow}, kSmall},
    {"4_cheer", "FINAL COMICS 4", {0, kBottomRow}, kSmall},
    {"5_home", "FINAL COMICS 5", {420, kBottomRow}, kSmall},
};

// The dark backdrop that takes the clicks and carries the comic, and the cream sheet the panels lie on.
template <class Reader>
Reader& Sheet(engine::Canvas* canvas, GameObject*& page) {
    engine::Image* backdrop = engine::CreateImage(&canvas->gameObject(), "Backdrop", "", "", {0.5f, 0.5f}, {}, {10, 10}, kInk);
    engine::RectOf(backdrop->gameObject()).Stretch();
    auto* reader = backdrop->gameObject().AddComponent<Reader>();
    const Vec2 sheet{kPage.x + 20, kPage.y + 20};
    engine::Image* paper = engine::CreateImage(&backdrop->gameObject(), "Page", "", "", {0.5f, 0.5f}, {}, sheet, kCream);
    paper->raycastTarget = false;
    paper->gameObject().AddComponent<ComicPageFit>()->pageSize = sheet;
    page = &paper->gameObject();
    return *reader;
}

void AddPanels(GameObject* page, std::string_view collection, std::span<const Panel> panels, ComicReader& reader) {
    for (const Panel& p : panels) {
        engine::Image* image = engine::CreateImage(page, p.sprite, collection, p.sprite, {0.5f, 0.5f}, p.position, p.size,
                                                   {1, 1, 1, 0});
        image->raycastTarget = false;
        engine::Text* caption = engine::CreateText(&image->gameObject(), "Caption", StringExtensions::Localize(p.caption),
                                                   kCaptionFont, {0.5f, 1}, {0, -kCaptionInset - kCaptionHeight / 2},
                                                   {p.size.x - 2 * kCaptionInset - 20, kCaptionHeight - 6},
                                                   {kInk.r, kInk.g, kInk.b, 0});
        caption->alignment = engine::TextAnchor::MiddleLeft;
        // One size on the whole page; only a caption too long for its box in some language shrinks.
        caption->bestFit = true;
        caption->minFontSize = 13;
        reader._images.push_back(image);
        reader.Texts.push_back(caption);
    }
}

engine::Button* EndButton(GameObject* page, const char* name, const char* label, ComicReader& reader) {
    engine::ButtonParts parts = engine::CreateButton(page, name, StringExtensions::Localize(label), {0.5f, 0.5f},
                                                     {0, kEndButtonY}, kEndButton, kPlayGreen);
    parts.label->SetColor(kCream);
    auto* scope = reader.gameObject().AddComponent<engine::FocusScope>();
    scope->firstSelected = parts.button;
    scope->order = kOnTop;
    scope->onCancel.Add([&reader] { reader.Leave(); });
    return parts.button;
}

void BuildComics(engine::Scene&) {
    StringExtensions::UseChosenLanguage();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->backgroundColor = kInk;
    GameObject* page = nullptr;
    auto& comics = Sheet<Comics>(engine::CreateCanvas("ComicsCanvas"), page);
    AddPanels(page, Comics::kSceneName, kOpening, comics);
    comics._playBtn = EndButton(page, "Play", "PLAY", comics);
}

void BuildFinalComics(engine::Scene&) {
    StringExtensions::UseChosenLanguage();
    engine::Canvas* canvas = engine::CreateCanvas("FinalComicsCanvas", {1280, 720}, kOnTop);
    GameObject* page = nullptr;
    auto& comics = Sheet<FinalComics>(canvas, page);
    AddPanels(page, FinalComics::kSceneName, kFinal, comics);
    comics._garageBtn = EndButton(page, "Continue", "CONTINUE", comics);
    comics.thisComics = &canvas->gameObject();
}

}  // namespace

void RegisterComicScenes() {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    scenes.RegisterScene(Comics::kSceneName, BuildComics);
    scenes.RegisterScene(FinalComics::kSceneName, BuildFinalComics);
}
