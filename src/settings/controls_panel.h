// The controls: each action's two keys and pad button as buttons; pressing one waits for the
// next key (or pad button) and binds it, refusing one that another action holds, with a line
// saying why. Escape gives up waiting, Backspace or Delete clears the slot.
#pragma once

#include "engine/core/component.h"
#include "game/flow/control_bindings.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ControlsPanel : public engine::Component {
public:
    static constexpr std::size_t kSlots = 3;  // two keys, then the pad button

    struct Row {
        engine::Text* caption = nullptr;
        std::array<engine::Button*, kSlots> slots{};
        std::array<engine::Text*, kSlots> labels{};
    };
    std::array<Row, kControlActions> rows{};
    engine::Text* message = nullptr;
    engine::Button* defaultsBtn = nullptr;
    engine::Button* closeBtn = nullptr;

    void Wire();
    void Show(bool show);
    bool shown() const;
    // A slot waits for its key or button.
    bool listening() const { return listening_; }
    void Listen(ControlAction action, std::size_t slot);
    void Relabel();

    void Update() override;
    void OnDisable() override;

private:
    void Take(BindOutcome outcome);
    void StopListening();

    bool listening_ = false;
    ControlAction action_ = ControlAction::Jump;
    std::size_t slot_ = 0;
};
