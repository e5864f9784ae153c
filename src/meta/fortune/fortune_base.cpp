/*
 * Spins a wheel from a button or from a drag. Both ways choose the sector first, let TurnTo work
 * out the turn that stops on it, and go through StartSpin into one coroutine, which sets the
 * rotation each frame and finally raises OnSpinEnded with that sector. `spinning_` and `draging_`
 * keep a spin and a drag from overlapping. Awake must run first, as it seeds the random source and
 * checks the table.
 */
#include "meta/fortune/fortune_base.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"
#include "meta/fortune/fortune_odds.h"

#include <cmath>
#include <numbers>

void FortuneBase::Awake() {
    random_ = engine::Random(engine::Engine::Get().seeds().NextSeed());
    // The virtual check runs once, so weights changed later are not checked again.
    tableSpins_ = CheckTable();
}

bool FortuneBase::CheckTable() const {
    if (totalWeight() > 0) return true;
    engine::Log::Error("Fortune: the sector weights sum to 0; the wheel does not spin");
    return false;
}

int FortuneBase::totalWeight() const { return fortune_odds::TotalWeight(weight); }

int FortuneBase::getRandomSector() { return fortune_odds::ChooseSector(weight, random_.Range(0.0f, 1.0f)); }

float FortuneBase::getAngle(engine::Vec2 point) {
    if (std::sqrt(point.x * point.x + point.y * point.y) < 1e-15f) return 0;
    // The result lies between -180 and 180, so it jumps by about 360 when the pointer crosses the
    // negative x axis. TouchMove passes both angles to AngleStep instead of subtracting them.
    return std::atan2(point.y, point.x) * 180.0f / std::numbers::pi_v<float>;
}

bool FortuneBase::touchOnWheel(engine::Vec2 point) const {
    return std::sqrt(point.x * point.x + point.y * point.y) >= minTouchRadius;
}

float FortuneBase::CurrentAngle() const {
    const engine::GameObject* wheel = wheelTransform.Get();
    return wheel ? wheel->transform().localRotation() : 0;
}

void FortuneBase::SetCurrentAngle(float degrees) {
    if (engine::GameObject* wheel = wheelTransform.Get()) wheel->transform().SetLocalRotation(degrees);
}

float FortuneBase::TurnTo(int sector, float turns) {
    const float jitter = random_.Range(-omission, omission);
    return fortune_odds::StopTurn(static_cast<int>(weight.size()), sector, CurrentAngle(), ZeroSectorAngle, turns,
                                  jitter);
}

void FortuneBase::DoSpin() {
    if (!canSpin || spinning_ || draging_ || !tableSpins_) return;
    const int sector = getRandomSector();
    StartSpin(TurnTo(sector, -kSpinTurns), sector);
}

void FortuneBase::StartSpin(float maxAngle, int sector) {
    // Marked at once: a second press in the same frame finds the spin under way.
    spinning_ = true;
    StartRoutine(DoSpin(kSpinTime, maxAngle, sector));
}

engine::Routine FortuneBase::DoSpin(float time, float maxAngle, int sector) {
    float t = 0;
    const float start = CurrentAngle();
    float prev = start;
    spinning_ = true;
    pSpeed_ = start - SpinCurve.Evaluate(0) * maxAngle;
    OnSpinStarted.Raise();
    const engine::Time& clock = engine::Engine::Get().time();
    while (t < time) {
        // Each angle is worked out from the start, not added to the last, so rounding does not
        // build up. With `start` 30, `maxAngle` -1900 and a curve value of 0.5, `a` is -950 and
        // the wheel is set to fmod(-920, 360), which is -200.
        const float a = SpinCurve.Evaluate(t / time) * maxAngle;
        pSpeed_ = prev - a;
        prev = a;
        SetCurrentAngle(std::fmod(a + start, 360.0f));
        co_await engine::WaitFrames{1};
        t += clock.deltaTime;
    }
    // The last frame stops short of the curve's end by up to a frame: the wheel shows what it pays.
    SetCurrentAngle(std::fmod(SpinCurve.Evaluate(1) * maxAngle + start, 360.0f));
    // Cleared before the event, so listeners find the wheel at rest.
    spinning_ = false;
    SpinEnd(sector);
}

void FortuneBase::SpinEnd(int sector) { OnSpinEnded.Raise(sector); }

engine::Vec2 FortuneBase::WheelPoint(const engine::PointerEventData& event) const {
    // Measured in the parent's space because the wheel's own space turns with it. Without a wheel
    // or parent the result is the centre, which touchOnWheel refuses at the default radius.
    const engine::GameObject* wheel = wheelTransform.Get();
    engine::GameObject* holder = wheel ? wheel->parent() : nullptr;
    return holder ? engine::RectOf(*holder).ScreenToLocal(event.position) : engine::Vec2{};
}

void FortuneBase::TouchBegin(const engine::PointerEventData& event) {
    if (spinning_ || draging_ || !canSpin || !tableSpins_) return;
    const engine::Vec2 point = WheelPoint(event);
    if (!touchOnWheel(point)) return;
    draging_ = true;
    tempAngle_ = getAngle(point);
    // Zeroed so that a press released without moving has no step left from an earlier drag to
    // fling with.
    lastStep_ = 0;
}

void FortuneBase::TouchMove(const engine::PointerEventData& event) {
    if (spinning_ || !canSpin || !draging_) return;
    const engine::Vec2 point = WheelPoint(event);
    // Only coming too close to the centre ends the drag here; there is no outer limit.
    if (!touchOnWheel(point)) {
        TouchEnd(event);
        return;
    }
    const float angle = getAngle(point);
    lastStep_ = fortune_odds::AngleStep(tempAngle_, angle);
    SetCurrentAngle(CurrentAngle() + lastStep_);
    tempAngle_ = angle;
}

void FortuneBase::TouchEnd(const engine::PointerEventData&) {
    if (spinning_ || !canSpin || !draging_) return;
    draging_ = false;
    // Only the last move counts, not the whole drag: after a long turn ending in a 0.5 degree
    // step, the wheel stays where it was left at the default limit of 1.
    if (std::abs(lastStep_) < ignoreMoveLessThan) return;
    const int sector = getRandomSector();
    // The fling keeps the drag's direction: a last step of -3 gives five turns backward, +3 five
    // forward.
    StartSpin(TurnTo(sector, lastStep_ < 0 ? -kSpinTurns : kSpinTurns), sector);
}
