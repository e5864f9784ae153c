// The wheel in its own scene: the odds over many seeded spins, one candy and one prize per spin,
// closing refused while the wheel turns, and a table that cannot choose.
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/focus_navigator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/fortune/fortune_fixture.h"
#include "meta/fortune/fortune_sector.h"
#include "meta/fortune/free_candy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Type = FortuneSector::SectorType;

struct Stock {
    int coins, berserk, repair, revive, candy;
};

Stock Now() {
    const Progress::Game& g = Progress::game();
    return {g.currency, g.boostBerserk, g.boostRepair, g.boostRevive, g.candy};
}

TEST_F(FortuneTest, EachSectorsShareOfManySpinsIsItsWeightsShare) {
    Open();
    const std::vector<std::vector<std::uint8_t>> tables{wheel->weight, {10, 10, 20}, {1, 0, 3}, {255, 1}};
    constexpr int kSpins = 200000;
    for (const auto& table : tables) {
        wheel->weight = table;
        std::vector<int> hits(table.size());
        for (int i = 0; i < kSpins; ++i) ++hits[static_cast<std::size_t>(wheel->getRandomSector())];
        const double total = wheel->totalWeight();
        for (std::size_t k = 0; k < table.size(); ++k)
            EXPECT_NEAR(hits[k] / double(kSpins), table[k] / total, 0.005) << "sector " << k << " of " << table.size();
    }
}

TEST_F(FortuneTest, ASpinTakesOneCandyAtItsStartAndPaysItsSectorOnceAtItsEnd) {
    Progress::game().candy = 2;
    Progress::game().currency = 1000;
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Game::currentState(), gameState::Fortune);
    const Stock before = Now();
    int prizes = 0, won = -1;
    auto counted = wheel->OnSpinEnded.Subscribe([&](int sector) {
        ++prizes;
        won = sector;
    });

    view->spinButton->Press();
    // The creature eats the candy first: the candy goes with the wheel's first turn.
    Frames(30);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(Progress::game().candy, 2);
    for (int i = 0; i < 300 && !wheel->isSpinning(); ++i) Frames(1);
    ASSERT_TRUE(wheel->isSpinning());
    EXPECT_EQ(Progress::game().candy, 1);
    // A second press while it turns does nothing.
    view->spinButton->Press();
    UntilReady();
    ASSERT_EQ(prizes, 1);

    const FortuneSector& sector = *wheel->sectors[static_cast<std::size_t>(won)];
    const Stock after = Now();
    EXPECT_EQ(after.candy, before.candy - 1);
    EXPECT_EQ(after.coins - before.coins, sector.sectorType == Type::Coins ? sector.amount : 0);
    EXPECT_EQ(after.berserk - before.berserk, sector.sectorType == Type::Berserk ? 1 : 0);
    EXPECT_EQ(after.repair - before.repair, sector.sectorType == Type::Repair ? 1 : 0);
    EXPECT_EQ(after.revive - before.revive, sector.sectorType == Type::Revive ? 1 : 0);
    EXPECT_TRUE(log_.Contains("You won"));
    // The counter ends on the progress's coins.
    EXPECT_EQ(view->coinsText->text(), std::to_string(after.coins));
    // The wheel stopped with the paid sector's middle under the pointer, give or take the jitter.
    const float pitch = 360.0f / static_cast<float>(wheel->sectors.size());
    float off = std::fmod(wheel->CurrentAngle() - pitch * static_cast<float>(won) + 720, 360.0f);
    if (off > 180) off -= 360;
    EXPECT_LE(std::abs(off), pitch / 2 * wheel->omission + 0.01f);
}

TEST_F(FortuneTest, ClosingIsRefusedFromTheSpinsPressUntilThePrizeHasBeenShown) {
    Progress::game().candy = 1;
    Open();
    view->spinButton->Press();
    Frames(10);
    // While the creature eats, then while the wheel turns: the close button and Escape.
    for (int phase = 0; phase < 2; ++phase) {
        wheel->btnClose->Press();
        TapKey(engine::Key::Escape);
        EXPECT_TRUE(Shown()) << "phase " << phase;
        for (int i = 0; i < 300 && !wheel->isSpinning(); ++i) Frames(1);
    }
    ASSERT_TRUE(wheel->isSpinning());
    UntilReady();
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(Progress::game().candy, 0);

    // Without candy the button does nothing; Escape now closes and the garage is back.
    view->spinButton->Press();
    Frames(5);
    EXPECT_TRUE(view->hide);
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Game::currentState(), gameState::Garage);

    // Opened again, the same screen comes back.
    Open();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Game::currentState(), gameState::Fortune);
}

TEST_F(FortuneTest, ATableWhoseWeightsSumToZeroLogsOneErrorAndNeverSpins) {
    Progress::game().candy = 3;
    Load();
    // Before the wheel first wakes, which is when it checks its table.
    wheel->weight.assign(wheel->weight.size(), 0);
    view->Show([this] { ++closings; });
    Frames(1);
    for (int i = 0; i < 3; ++i) {
        view->spinButton->Press();
        Frames(120);
    }
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(Progress::game().candy, 3);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "weights sum to 0"));
    // Nothing was pressed into a state that refuses closing.
    TapKey(engine::Key::Escape);
    EXPECT_FALSE(Shown());
}

}  // namespace

namespace {

// The wheel's centre in screen pixels (y up), and a point at `degrees` on a circle of `radius` pixels.
engine::PointerEventData At(const Fortune& wheel, float degrees, float radius = 180) {
    const engine::Rect box = engine::RectOf(*wheel.wheelTransform.Get()->parent()).PixelRect();
    const float a = degrees * 3.14159265f / 180;
    engine::PointerEventData event;
    event.position = {box.x + box.width / 2 + radius * std::cos(a),
                      720 - (box.y + box.height / 2) + radius * std::sin(a)};
    return event;
}

TEST_F(FortuneTest, ADragTurnsTheWheelByHandAndAFlingSpinsItOnwardForACandy) {
    Progress::game().candy = 1;
    Open();
    // A press on the hub is no drag; a slow release is no fling.
    wheel->TouchBegin(At(*wheel, 0, 10));
    EXPECT_FALSE(wheel->isDraging());
    wheel->TouchBegin(At(*wheel, 0));
    ASSERT_TRUE(wheel->isDraging());
    wheel->TouchMove(At(*wheel, 30));
    EXPECT_NEAR(wheel->CurrentAngle(), 30, 0.5f);
    wheel->TouchMove(At(*wheel, 30.5f));
    wheel->TouchEnd(At(*wheel, 30.5f));
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_EQ(Progress::game().candy, 1);

    // A quick drag forward across the left of the wheel flings it onward, not backward.
    wheel->TouchBegin(At(*wheel, 170));
    wheel->TouchMove(At(*wheel, -175));
    wheel->TouchEnd(At(*wheel, -175));
    ASSERT_TRUE(wheel->isSpinning());
    EXPECT_EQ(Progress::game().candy, 0);
    Frames(5);
    EXPECT_LT(wheel->Speed(), 0) << "the wheel's angle grows";
    UntilReady();
    EXPECT_TRUE(log_.Contains("You won"));
}

// The free candy is reached from the spin button with the keys, and offers its video.
TEST_F(FortuneTest, TheKeysReachTheFreeCandyFromTheSpinButton) {
    Open();
    Frames(2);
    ASSERT_NE(view->freeCandy, nullptr);
    const engine::Selectable* candy = view->freeCandy->videoButton;
    EXPECT_EQ(engine::EventSystem::current()->focus().focused(), view->spinButton) << "focus starts on spin";
    TapKey(engine::Key::Up);
    if (engine::EventSystem::current()->focus().focused() != candy) TapKey(engine::Key::Right);
    EXPECT_EQ(engine::EventSystem::current()->focus().focused(), candy);
    EXPECT_EQ(view->freeCandy->caption->text(), "VIDEO");
}

}  // namespace
