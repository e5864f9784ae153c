#include "race/bound_hint.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/flow/control_names.h"
#include "game/flow/desktop_config.h"
#include "game/flow/string_extensions.h"

void BoundHint::Start() { Relabel(); }

void BoundHint::Update() {
    // Only a change of device or binding writes the text again.
    const engine::InputDevice device = engine::Engine::Get().input().lastDevice();
    if (labelled_ && device == device_ && binding_ == DesktopConfig::instance().bindings().Of(action)) return;
    Relabel();
}

void BoundHint::Relabel() {
    if (!text) return;
    const ControlBindings& bindings = DesktopConfig::instance().bindings();
    device_ = engine::Engine::Get().input().lastDevice();
    binding_ = bindings.Of(action);
    labelled_ = true;
    const bool pointer = device_ == engine::InputDevice::Touch || device_ == engine::InputDevice::Mouse;
    const std::string bound = pointer ? std::string() : BoundCaption(bindings, action, device_);
    if (bound.empty()) {
        text->SetText(StringExtensions::Localize(tapKey));
        return;
    }
    std::string caption = StringExtensions::Localize(boundKey);
    if (const auto star = caption.find('*'); star != std::string::npos) caption.replace(star, 1, bound);
    text->SetText(caption);
}
