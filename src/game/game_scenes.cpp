#include "game/game_scenes.h"

#include "combat/collectible_item.h"
#include "combat/enemy_templates.h"
#include "combat/game_trigger.h"
#include "combat/object_actor.h"
#include "combat/projectile_templates.h"
#include "combat/shared/pool_templates.h"
#include "combat/world_object_templates.h"
#include "combat/zor_template.h"
#include "devtools/dev_tools.h"
#include "devtools/test_ach_scene.h"
#include "devtools/test_level_scenes.h"
#include "engine/core/game_object.h"
#include "game/rate_us_hook.h"
#include "game/start_up_scenes.h"
#include "game/trip_scene.h"
#include "garage/garage_scene.h"
#include "garage/windows/garage_window_scenes.h"
#include "garage/windows/native_dialog_host.h"
#include "house_ads/house_video_scene.h"
#include "level/parallax_templates.h"
#include "level/spawner_templates.h"
#include "meta/comics/comic_scenes.h"
#include "meta/daily_bonus/daily_scene.h"
#include "meta/fortune/fortune_scene.h"
#include "meta/friends/friends_panels.h"
#include "meta/game_service_screen/game_service_screen_scene.h"
#include "race/gui_scene.h"
#include "settings/settings_screen.h"
#include "services/service_outlets.h"
#include "ui/reminder_toast.h"
#include "vehicle/vehicle_templates.h"

void RegisterGameTemplates() {
    SpawnerBehaviours behaviours;
    behaviours.collectible = [](engine::GameObject& o) { o.AddComponent<CollectibleItem>(); };
    behaviours.object = [](engine::GameObject& o) { o.AddComponent<ObjectActor>(); };
    behaviours.trigger = [](engine::GameObject& o) { o.AddComponent<GameTrigger>(); };
    RegisterSpawnerTemplates(std::move(behaviours));
    RegisterParallaxTemplates();
    RegisterPoolTemplates();
    RegisterVehicleTemplates(BuildZor);
    RegisterProjectileTemplates();
    RegisterEnemyTemplates();
    RegisterWorldObjectTemplates();
    // Before the dialog window's scene, which places the friends' lists.
    RegisterFriendsTemplates();
}

void RegisterGameScenes() {
    // The progress's retention days and fuel reminder go out through the services.
    ServiceOutlets::Plug();
    // Reminders the desktop cannot show come as toasts over any screen.
    ReminderToast::Plug();
    RegisterGameTemplates();
    // In their build order, the start-up scene "Splash" first.
    RegisterStartUpScenes();
    RegisterTripScene();
    RegisterGuiScene();
    RegisterSettingsScene();
    RegisterGarageWindowScenes();
    NativeDialogHost::Register();
    RegisterFortuneScene();
    RegisterGarageScene();
    RegisterGameServiceScreen();
    RegisterHouseVideo();
    RegisterTestAchScene();
    test_levels::Register();
    dev_tools::Plug();
    RegisterComicScenes();
    RegisterDailyScene();
    PlugRateUsIntoResults();
}
