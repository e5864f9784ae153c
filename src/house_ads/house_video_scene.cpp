// Layout on the 1280x720 reference screen: the shot fills the screen (its layers are wider than
// 21:9), the tagline along the top, the skip button in the bottom-right corner, the progress line
// along the bottom edge.
#include "house_ads/house_video_scene.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/string_extensions.h"
#include "garage/windows/window_widgets.h"
#include "house_ads/house_banner.h"
#include "house_ads/house_video.h"
#include "house_ads/still_picture.h"
#include "services/ad_network_settings.h"
#include "services/house_ad_network.h"

#include <string>

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace window_widgets;

// Above every window, dialog, loading overlay and the banner.
constexpr int kSortingOrder = 110;
constexpr int kFocusOrder = 60;
// HouseVideo slides the near layer left by up to 420 units. Its right edge then goes from 1100 to
// 680 right of the centre, still past the 640 of a 1280-unit screen; a narrower layer or a longer
// drift has to keep that margin.
constexpr float kLayerWidth = 2200;

// The sky, far and near sprites come from the row's own collection, while the hull is looked up in
// "Vehicles". The tagline is a localization key, not the text shown.
struct Location {
    const char* collection;
    const char* sky;
    const char* far;
    const char* near;
    const char* hull;
    const char* tagline;
};

// Rows play in this order. A row too few would still compile and leave null names for the last
// shot.
constexpr Location kLocations[HouseVideo::kShots] = {
    {"Parallax_Desert", "a_sky", "d_mesas", "e_dunes", "hull_buggy", "AD_PROMO_DESERT"},
    {"Parallax_Canyon", "a_sky", "c_buttes", "e_hoodoos", "hull_car", "AD_PROMO_CANYON"},
    {"Parallax_City", "a_sky", "d_skyline", "e_ruins", "hull_beast", "AD_PROMO_CITY"},
    {"Parallax_Night", "a_sky", "d_mountains", "e_outpost", "hull_bike", "AD_PROMO_NIGHT"},
};

// Each shot is built active. HouseVideo::Start then calls ShowShot(0), which leaves the first one
// on and hides the others and the logo.
HouseVideo::Shot BuildShot(GameObject* screen, std::size_t index) {
    const Location& at = kLocations[index];
    HouseVideo::Shot shot;
    shot.root = engine::CreateRect(screen, "Shot" + std::to_string(index + 1));
    engine::RectOf(*shot.root).Stretch();
    engine::RectOf(Still(shot.root, "Sky", at.collection, at.sky, kCentre, {}, {})->gameObject()).Stretch();
    shot.far = &engine::RectOf(
        Still(shot.root, "Far", at.collection, at.far, {0.5f, 0}, {0, 260}, {kLayerWidth, 460})->gameObject());
    shot.near = &engine::RectOf(
        Still(shot.root, "Near", at.collection, at.near, {0.5f, 0}, {0, 170}, {kLayerWidth, 380})->gameObject());

    // The same point as kVehicleFrom and kVehicleY in the video's code, so the vehicle does not
    // jump when the first update places it.
    GameObject* vehicle = engine::CreateRect(shot.root, "Vehicle", kCentre, {-620, -190}, {300, 150});
    shot.vehicle = &engine::RectOf(*vehicle);
    Still(vehicle, "Hull", "Vehicles", at.hull, kCentre, {0, 20}, {300, 100})->preserveAspect = true;
    // The wheel size of 72 used below is also built into the video's kWheelTurn; change both
    // together, or the wheels will slip against the distance travelled.
    constexpr Vec2 kWheels[2] = {{-92, -24}, {96, -24}};
    for (std::size_t w = 0; w < 2; ++w)
        shot.wheels[w] =
            &Still(vehicle, "Wheel" + std::to_string(w + 1), "Vehicles", "wheel", kCentre, kWheels[w], {72, 72})
                 ->gameObject()
                 .transform();

    engine::Image* band = Card(shot.root, "Tagline", {}, {760, 84}, {1, 1, 1, 0.9f});
    band->raycastTarget = false;
    engine::RectOf(band->gameObject()).Place({0.5f, 1}, {0, -80}, {760, 84});
    Label(&band->gameObject(), "Text", StringExtensions::Localize(at.tagline), 34, {}, {720, 70});
    return shot;
}

}  // namespace

void BuildHouseVideo(engine::Scene&) {
    engine::Canvas* canvas = engine::CreateCanvas(HouseVideo::kObjectName, {1280, 720}, kSortingOrder);
    GameObject* root = &canvas->gameObject();
    auto* video = root->AddComponent<HouseVideo>();
    const AdNetworkSettings& settings = AdNetworkSettings::Instance();
    // The settings replace the defaults of 12 and 5 seconds. The shots share 80% of the length: 12
    // seconds give four shots of 2.4 seconds and leave 2.4 for the logo.
    video->length = settings.videoSeconds;
    video->skipAfter = settings.skipAfterSeconds;

    // Takes every press from the screens below.
    engine::Image* backdrop = engine::CreateImage(root, "Backdrop", "", "", kCentre, {}, {}, {0, 0, 0, 1});
    engine::RectOf(backdrop->gameObject()).Stretch();
    // Every shot must be filled in before Start runs, because ShowShot uses all the roots without
    // a null check.
    for (std::size_t i = 0; i < HouseVideo::kShots; ++i) video->shots[i] = BuildShot(root, i);

    video->logo = engine::CreateRect(root, "Finale");
    engine::RectOf(*video->logo).Stretch();
    Still(video->logo, "Logo", "Logo", "logo", kCentre, {0, 60}, {640, 300})->preserveAspect = true;
    Label(video->logo, "Call", StringExtensions::Localize("AD_PROMO_CALL"), 36, {0, -150}, {900, 60}, engine::TextAnchor::MiddleCenter,
          kPaper);

    engine::Image* track = engine::CreateImage(root, "Progress", "", "", {0.5f, 0}, {}, {}, {1, 1, 1, 0.25f});
    track->raycastTarget = false;
    engine::RectOf(track->gameObject()).Place({0.5f, 0}, {0, 6}, {0, 12});
    engine::RectTransform& trackRect = engine::RectOf(track->gameObject());
    // Comes after Place, which pins the track to one point with zero width; spreading the anchors
    // to both bottom corners makes it as wide as the screen and leaves its height of 12.
    trackRect.anchorMin = {0, 0};
    trackRect.anchorMax = {1, 0};
    engine::Image* fill = engine::CreateImage(&track->gameObject(), "Fill", "", "", kCentre, {}, {}, kGold);
    fill->raycastTarget = false;
    video->progressFill = &engine::RectOf(fill->gameObject());
    video->progressFill->Stretch();
    // The right anchor is the progress itself: HouseVideo sets it to elapsed time over length, so
    // 3 seconds of 12 fill a quarter. Stretch has to come first, since it opens the anchors to the
    // full track.
    video->progressFill->anchorMax.x = 0;

    // The reward is earned only at the end; the button counts down to the skip time.
    video->skipButton = TextButton(root, "Skip", "", 28, {}, {190, 64}, kPaper);
    engine::RectOf(video->skipButton->gameObject()).Place({1, 0}, {-120, 56}, {190, 64});
    // Kept so that UpdateSkip can rewrite the empty caption. The lookup depends on the name the
    // button factory gives its label.
    video->skipLabel = video->skipButton->gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // Needs the skip button made above. HouseVideo::Start adds Skip to this scope's cancel action,
    // so Escape obeys the same skip time as the button.
    video->focus = Focus(root, video->skipButton, kFocusOrder);
}

// Has to run before the video scene is first loaded by name; HouseVideo::Close unloads it by the
// same constant. The network reaches the banner through the function assigned here.
void RegisterHouseVideo() {
    engine::Engine::Get().scenes().RegisterScene(HouseAdNetwork::kVideoScene, BuildHouseVideo);
    HouseAdNetwork::Instance().showBannerStrip = ShowHouseBanner;
}
