// The fortune wheel's mechanics: the sector chosen beforehand by weighted chance, the five-second
// spin that eases out onto it, and the drag that turns the wheel by hand and flings it.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"

#include <cstdint>
#include <vector>

namespace engine {
struct PointerEventData;
}

class FortuneBase : public engine::Component {
public:
    // Seconds of game time every spin lasts.
    static constexpr float kSpinTime = 5;
    // Five whole turns on top of the way to the sector: backward for the button.
    static constexpr float kSpinTurns = 1800;

    engine::Event<int> OnSpinEnded;
    engine::Event<> OnSpinStarted;

    // A press counts as on the wheel at least this far from its centre (canvas units).
    float minTouchRadius = 0.1f;
    // Not consulted.
    float maxTouchRadius = 1;
    // The fraction of the whole turn reached at each fraction of the spin's time.
    engine::AnimationCurve SpinCurve;
    // The turning wheel; its parent does not turn and has its pivot at the wheel's centre.
    engine::Ref<engine::GameObject> wheelTransform;
    // Wheel angle (degrees) with sector 0's reference edge under the pointer.
    float ZeroSectorAngle = 0;
    // A fling smaller than this (degrees) does not spin.
    float ignoreMoveLessThan = 1;
    // Jitter of the stop, as a fraction of half a sector.
    float omission = 0;
    // Chance weight of each sector, in sector order.
    std::vector<std::uint8_t> weight;
    // Spinning is allowed.
    bool canSpin = true;

    // The button's spin: the sector chosen, five turns backward. Nothing while a spin or a drag
    // is under way, while spinning is not allowed, or when the table cannot choose.
    void DoSpin();

    virtual int getRandomSector();
    int totalWeight() const;
    // Degrees from +x to `point` (relative to the wheel's centre), positive above the centre.
    static float getAngle(engine::Vec2 point);
    bool touchOnWheel(engine::Vec2 point) const;
    // Raises OnSpinEnded.
    virtual void SpinEnd(int sector);
    // False, with one error line at the wheel's start, for a table that cannot choose a sector.
    bool tableSpins() const { return tableSpins_; }

    void TouchBegin(const engine::PointerEventData& event);
    void TouchMove(const engine::PointerEventData& event);
    void TouchEnd(const engine::PointerEventData& event);

    bool isSpinning() const { return spinning_; }
    bool isDraging() const { return draging_; }
    // The angle the last frame of the spin covered.
    float Speed() const { return pSpeed_; }
    float CurrentAngle() const;
    void SetCurrentAngle(float degrees);

    void Awake() override;

protected:
    // Starts the spin routine onto `sector` with the whole turn `maxAngle`.
    void StartSpin(float maxAngle, int sector);
    // The wheel's own table check; a derived wheel adds its sectors.
    virtual bool CheckTable() const;

private:
    engine::Routine DoSpin(float time, float maxAngle, int sector);
    float TurnTo(int sector, float turns);
    // The pointer relative to the wheel's centre, in canvas units.
    engine::Vec2 WheelPoint(const engine::PointerEventData& event) const;

    engine::Random random_;
    bool spinning_ = false;
    bool draging_ = false;
    bool tableSpins_ = true;
    float pSpeed_ = 1;
    float tempAngle_ = 0;
    // The last change of the pointer angle while dragging.
    float lastStep_ = 0;
};
