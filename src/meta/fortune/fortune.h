// The fortune wheel that knows its sectors: pays each prize into the progress, enters and leaves
// the wheel's game state, and closes only while no spin is under way.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "meta/fortune/fortune_base.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
}

class FortuneSector;
class FortuneView;

class Fortune : public FortuneBase {
public:
    engine::Ref<engine::Button> btnClose;
    // Run after each prize is paid.
    std::function<void()> callbackSpinEnded;
    engine::Ref<FortuneView> fortuneView;
    // In the same order as the weights.
    std::vector<engine::Ref<FortuneSector>> sectors;

    // The close button and Escape: refused while dragging, spinning or showing a spin's prize.
    void Close();
    bool CanClose() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    bool CheckTable() const override;

private:
    void OnPrize(int sector);

    engine::Subscription prize_, started_;
};
