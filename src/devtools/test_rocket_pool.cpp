/*
 * Fires rockets from one named storage of the pool, by timer or by button, and measures them. Both
 * ways go through Shoot, which launches a rocket, adds its cost to the running totals and notes
 * which rocket it was. Update drives the shot timer, has LogCost turn the totals into an average
 * once a second, and refreshes the read-out. Start has to set up the pool's storage before a shot
 * can succeed.
 */
#include "devtools/test_rocket_pool.h"

#include "combat/projectile_templates.h"
#include "combat/shared/item_base.h"
#include "combat/shared/pool.h"
#include "devtools/test_scene_panel.h"
#include "devtools/test_timing.h"
#include "devtools/test_world.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/flow/string_extensions.h"
#include "race/race_scene_parts.h"

#include <algorithm>

namespace {

// Low at the left of the view, above the buttons: the fan crosses the screen.
constexpr engine::Vec3 kLauncher{-14, -6, 0};

}  // namespace

void TestRocketPool::Start() {
    shotsWord_ = StringExtensions::Localize("TEST_SHOTS");
    rocketsWord_ = StringExtensions::Localize("TEST_ROCKETS");
    // The rockets' blasts are the pool's effects.
    Pool::Init();
    RocketsPool::instance().Init(kFlyTime, 0, kSpeed, 0, 0, 0, kRocketTemplate, kStorage);
}

// Without a pool or a free rocket it returns before anything is counted, and the angle stays put.
void TestRocketPool::Shoot() {
    RocketsPool* pool = RocketsPool::current();
    if (!pool) return;
    const test_timing::Stopwatch watch;
    IItemBase* rocket = pool->GetRocket(kStorage);
    if (!rocket) return;
    engine::GameObject* node = rocket->Node();
    // Place and angle are set while the rocket is being prepared, before it is switched on and
    // sent off, so it starts from the launcher and not from where its last flight left it.
    node->transform().SetPosition(kLauncher);
    node->transform().SetRotation(angle_);
    node->SetActive(true);
    rocket->Go(nullptr);
    timedMs_ += watch.Milliseconds();
    ++timedShots_;
    ++shots_;
    Remember(rocket);
    angle_ += sweep_;
    // Turns the fan round without leaving its range. From 15 in steps of 7 it reaches 71, then 78;
    // the sweep becomes -7 and 78 - 14 gives 64. At the low end 8 becomes 22.
    if (angle_ > kHighAngle || angle_ < kLowAngle) {
        sweep_ = -sweep_;
        angle_ += 2 * sweep_;
    }
}

// Searches only the filled part of the array. Once the array is full new rockets are ignored, so
// the count stops at twice the storage's size.
void TestRocketPool::Remember(const IItemBase* rocket) {
    const auto end = seen_.begin() + used_;
    if (std::find(seen_.begin(), end, rocket) != end || used_ == static_cast<int>(seen_.size())) return;
    seen_[static_cast<std::size_t>(used_++)] = rocket;
}

void TestRocketPool::LogCost() {
    // A second without shots logs nothing, which also avoids dividing by zero.
    if (timedShots_ == 0) return;
    engine::Log::Info("RocketsPool a shot: {:.3f} ms", timedMs_ / timedShots_);
    timedShots_ = 0;
    timedMs_ = 0;
}

void TestRocketPool::Update() {
    const float dt = engine::GameTime().deltaTime;
    // While automatic is off the timer stands still. It restarts from the full interval, so a
    // frame fires at most one timed shot, however long it was.
    if (automatic && (untilShot_ -= dt) <= 0) {
        untilShot_ = kInterval;
        Shoot();
    }
    if ((untilLog_ -= dt) <= 0) {
        untilLog_ = 1;
        LogCost();
    }
    readout.Write("{} {}   {} {} / {}", shotsWord_, shots_, rocketsWord_, used_, RocketsPool::kStorageSize);
}

namespace {

void Build(engine::Scene&) {
    CreateRaceCamera();
    auto* controller = engine::GameObject::Create("TestRocketPool")->AddComponent<TestRocketPool>();

    TestScenePanel panel(TestRocketPool::kSceneName);
    controller->readout.Bind(&panel.readout());
    panel.Button("Shoot", StringExtensions::Localize("TEST_FIRE"), [controller] { controller->Shoot(); });
    panel.Switch("Automatic", StringExtensions::Localize("TEST_AUTOMATIC"), true,
                 [controller](bool on) { controller->automatic = on; });
    panel.Finish();
}

}  // namespace

void TestRocketPool::Register() { engine::Engine::Get().scenes().RegisterScene(kSceneName, Build); }
