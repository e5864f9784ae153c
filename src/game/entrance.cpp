#include "game/entrance.h"

#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/shared/rockets_pool.h"
#include "combat/shared/shadow_pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/run_options.h"
#include "game/flow/string_extensions.h"
#include "level/level_generator.h"
#include "level/parallax_locations.h"
#include "level/parallax_system.h"
#include "level/race_location.h"
#include "race/race_logic.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"

#include <fmt/format.h>

namespace {

// The last frames of 100 % stay on screen before the overlay goes.
constexpr int kHoldEnd = 110;

}  // namespace

void Entrance::Start() { StartRoutine(Assembly()); }

engine::Routine Entrance::RunPercentTo(int k) {
    if (!preloaderText && preloader)
        if (engine::GameObject* text = preloader->FindChild("Text")) preloaderText = text->GetComponent<engine::Text>();
    while (percent < k) {
        ++percent;
        if (preloaderText)
            preloaderText->SetText(StringExtensions::Localize("LOADING") + fmt::format(" {0}%", percent));
        co_await engine::WaitFrames{1};
    }
    if (percent == 100)
        for (int counter = k; counter < kHoldEnd; ++counter) co_await engine::WaitFrames{1};
}

engine::Routine Entrance::Assembly() {
    AdvertWrapper::instance().ShowBanner(AdvertWrapper::BannerPosition::Bottom, kBannerZone);
    co_await RunPercentTo(5);

    const bool custom = useSettings;
    float finishPosition = 0;
    // Picked before the level is built: the ground takes the location's colours.
    const int chosen = RunOptions::current().location;
    const int location = chosen != 0 ? chosen : LocationOfRace(levelType);
    SetRaceLocation(location);
    if (generator) {
        if (custom)
            generator->Init(useGround, useDecor, useCollectible, useObjects, useTriggers, useEnemies, useExtraObjects);
        else
            generator->Init(true, true, true, true, true, true, true);
    }
    co_await RunPercentTo(15);

    if (generator) finishPosition = generator->BuildLevel(levelType);
    co_await RunPercentTo(40);

    if (!custom || useShadows) ShadowPool::Init(kShadows);
    co_await RunPercentTo(50);

    if (!custom || useScraps) PoolScrapsDynamic::Init(kScraps);
    co_await RunPercentTo(60);

    if (!custom || usePool) Pool::Init();
    co_await RunPercentTo(70);

    if (!custom || useParallax) ParallaxSystem::Create(engine::Camera::main(), location);
    co_await RunPercentTo(80);

    if (!custom || useRocketsPool) RocketsPool::instance().Init();
    co_await RunPercentTo(90);

    RaceLogic::Init(finishPosition, custom ? useCar : true, custom ? useGUI : true);
    if (generator) generator->InitEnemies();
    // Resumed in the frame after the count has ended.
    co_await RunPercentTo(100);
    Finish();
}

void Entrance::Finish() {
    if (preloader) preloader->SetActive(false);
    using Vantiro::Analytics::AnalyticsEvent::start_game;
    AnalyticsManager::LogEvent(levelType != GameScene::Trip ? start_game::endless : start_game::single);
    ResetSwitches();
    AdvertWrapper::instance().HideBanner();
}
