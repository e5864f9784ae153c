// The race scene's assembly: the loading count, the stage at each mark, the end of the
// assembly (overlay hidden, analytics, banner, switches back to their defaults).
#include "combat/shared/pool.h"
#include "combat/shared/pool_scraps_dynamic.h"
#include "combat/shared/rockets_pool.h"
#include "combat/shared/shadow_pool.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/entrance.h"
#include "game/flow/string_extensions.h"
#include "game/flow/run_options.h"
#include "level/level_fixture.h"
#include "level/parallax_locations.h"
#include "race/race_logic.h"
#include "services/analytics_manager.h"

#include <array>
#include <string>
#include <vector>

namespace {

// Tests build the scene around an Entrance component with Assemble, then judge it by the returned
// Run, the spawner records, the log or the global race location.
class EntranceTest : public ProgressTest {
protected:
    EntranceTest() {
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine().templates().Register("Parallax", [] { return engine::GameObject::Create("Parallax"); });
        analytics_ = AnalyticsManager::onEvent.Subscribe([this](const AnalyticsRecord& r) {
            if (r.category == "start_game") startGame.emplace_back(r.event);
        });
    }
    // The switches and the level type are static and outlive the engine of one test, so they go
    // back here. ResetSwitches leaves useCar as it is, hence the line that sets it by hand.
    ~EntranceTest() override {
        Entrance::ResetSwitches();
        Entrance::useCar = Entrance::useGUI = true;
        Entrance::SetLevelType(GameScene::Trip);
    }

    struct Run {
        std::vector<std::string> labels;  // each new label in turn
        // Indexed like the done checks in Assemble; -1 means the stage never ran, as for index 2
        // when shadows are off.
        std::array<int, 8> stageAt{};     // the percentage on screen when the stage ran
        int framesShowingHundred = 0;     // with the overlay still up
        bool shadowPool = false;
    };

    Run Assemble() {
        engine::Canvas* canvas = engine::CreateCanvas("Preloader");
        engine::Text* text = engine::CreateText(&canvas->gameObject(), "Text", "", 40, {0.5f, 0.5f}, {}, {600, 60});
        auto* raceLogic = engine::GameObject::Create("RaceLogic")->AddComponent<RaceLogic>();
        raceLogic->SetEnabled(false);
        auto* generator = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();
        generator->spawnerFactory = &spawners;
        auto* entrance = engine::GameObject::Create("Entrance")->AddComponent<Entrance>();
        entrance->preloader = &canvas->gameObject();
        entrance->generator = generator;

        // One check per stage, each looking for a trace the stage leaves behind: a spawner set up,
        // the generator's camera, a pool's current instance, a named object. The order sets the
        // index in stageAt.
        const std::array<std::function<bool()>, 8> done = {
            [&] { return !spawners.setups.empty(); },
            [&] { return static_cast<bool>(generator->transformCamera); },
            [] { return ShadowPool::current() != nullptr; },
            [] { return PoolScrapsDynamic::current() != nullptr; },
            [] { return Pool::current() != nullptr; },
            [] { return engine::Find("Parallax") != nullptr; },
            [] { return RocketsPool::current() != nullptr; },
            [] { return engine::Find(RaceLogic::kPlaceholderName) != nullptr; },
        };
        Run run;
        run.stageAt.fill(-1);
        // The limit of 400 frames turns a count that never ends into a failed expectation below
        // instead of an endless loop.
        for (int frame = 0; frame < 400 && canvas->gameObject().activeSelf(); ++frame) {
            // Read before the frame, because the frame that runs a stage may also move the
            // percentage on. A stage that runs while 40 is showing is then recorded as 40, not 41.
            const int before = entrance->percent;
            Frames(1);
            for (std::size_t i = 0; i < done.size(); ++i)
                if (run.stageAt[i] < 0 && done[i]()) run.stageAt[i] = before;
            // A label is stored when it differs from the last one, so a percentage that stands for
            // several frames counts once, and a skipped one shows up against EveryPercent.
            if (run.labels.empty() || run.labels.back() != text->text()) run.labels.push_back(text->text());
            if (entrance->percent == 100 && canvas->gameObject().activeSelf()) ++run.framesShowingHundred;
        }
        EXPECT_FALSE(canvas->gameObject().activeSelf()) << "the overlay is hidden at the end";
        run.shadowPool = ShadowPool::current() != nullptr;
        return run;
    }

    static std::vector<std::string> EveryPercent() {
        std::vector<std::string> labels;
        for (int p = 1; p <= 100; ++p)
            labels.push_back(StringExtensions::Localize("LOADING") + " " + std::to_string(p) + "%");
        return labels;
    }

    engine::GameObject* camera = nullptr;
    RecordingSpawnerFactory spawners;
    std::vector<std::string> startGame;
    engine::Subscription analytics_;
};

TEST_F(EntranceTest, CountsEveryPercentWithTheStagesAtTheirMarks) {
    const Run run = Assemble();
    EXPECT_EQ(run.labels, EveryPercent());
    // In the order of the done checks: spawners at 5, the generator's camera at 15, shadows at 40,
    // dynamic scraps at 50, Pool at 60, parallax at 70, rockets at 80, the placeholder at 90.
    EXPECT_EQ(run.stageAt, (std::array<int, 8>{5, 15, 40, 50, 60, 70, 80, 90}));
    EXPECT_GE(run.framesShowingHundred, 10);
    EXPECT_LE(run.framesShowingHundred, 12);
    EXPECT_EQ(spawners.setups.size(), 7u);
    EXPECT_EQ(startGame, std::vector<std::string>{"single"});
    EXPECT_TRUE(log_.Contains("house banner at the bottom for \"Entrance\""));
    EXPECT_TRUE(log_.Contains("house banner hidden"));
}

// The switches must be set before Assemble; the run uses them and then puts them back, so the next
// run starts from the defaults. The level type and useCar are exceptions and stay.
TEST_F(EntranceTest, ADeveloperRunFollowsItsSwitchesOnceAndThenTheyReset) {
    Entrance::SetLevelType(GameScene::TripEndless);
    Entrance::useSettings = true;
    Entrance::useShadows = false;
    Entrance::useDecor = false;
    Entrance::useCar = false;
    const Run run = Assemble();

    EXPECT_FALSE(run.shadowPool);
    EXPECT_EQ(run.labels, EveryPercent()) << "the count still rises from 40 to 50";
    EXPECT_EQ(spawners.setups.size(), 6u) << "no decoration spawner";
    EXPECT_EQ(startGame, std::vector<std::string>{"endless"});

    EXPECT_FALSE(Entrance::useSettings);
    EXPECT_TRUE(Entrance::useShadows);
    EXPECT_TRUE(Entrance::useDecor);
    EXPECT_FALSE(Entrance::useCar) << "the car switch keeps its value";
    EXPECT_EQ(Entrance::GetLevelType(), GameScene::TripEndless);
}

// Boss level 2 puts the Trip race at location 3, and nine days put the endless one at 4. In the
// last case the chosen 5 wins over the 3 that the same progress gave before.
TEST_F(EntranceTest, TheRaceIsHeldWhereTheProgressHasReachedUnlessALocationIsChosen) {
    struct Case {
        GameScene type;
        int chosen;  // --location, 0 for none
        int location;
    };
    Progress::game().bossLevel = 2;
    Progress::statistics().days = 9;
    const Case cases[] = {{GameScene::Trip, 0, 3}, {GameScene::TripEndless, 0, 4}, {GameScene::Trip, 5, 5}};
    for (const Case& c : cases) {
        Entrance::SetLevelType(c.type);
        RunOptions::current().location = c.chosen;
        Assemble();
        EXPECT_EQ(RaceLocationLook().number, c.location) << "chosen " << c.chosen;
    }
    // Both values are global and the fixture's destructor does not touch them, so the next test
    // would inherit location 5 without these two lines.
    RunOptions::current().location = 0;
    SetRaceLocation(1);
}

}  // namespace
