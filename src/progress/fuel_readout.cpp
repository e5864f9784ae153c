#include "progress/fuel_readout.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "progress/game_energy.h"

#include <fmt/format.h>

FuelReadout* FuelReadout::Create(engine::GameObject& parent) {
    engine::Canvas* canvas = engine::CreateCanvas("FuelReadout", {1280, 720}, 1000);
    canvas->gameObject().SetParent(&parent);
    engine::Text* label = engine::CreateText(&canvas->gameObject(), "Label", "", 32, {0, 1}, {}, {100, 100},
                                             engine::Color{0, 0, 0, 1});
    label->alignment = engine::TextAnchor::UpperLeft;
    FuelReadout* readout = canvas->gameObject().AddComponent<FuelReadout>();
    readout->canvas_ = canvas;
    readout->label_ = label;
    return readout;
}

void FuelReadout::LateUpdate() {
    // The canvas is kept at one unit per pixel, so the proportions below are of the real screen.
    const engine::Application& app = engine::Engine::Get().application();
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    canvas_->referenceResolution = {w, h};
    engine::RectOf(label_->gameObject()).Place({0, 1}, {0, -0.1f * h}, {0.15f * w, 0.15f * h}, {0, 1});
    label_->fontSize = static_cast<float>(static_cast<int>(h / 20));

    const int energy = GameEnergy::GetEnergy();
    const std::string& timer = GameEnergy::NextFuelTimer();
    if (energy == shownEnergy_ && timer == shownTimer_) return;
    shownEnergy_ = energy;
    shownTimer_ = timer;
    label_->SetText(fmt::format("fuel: {} {}", energy, timer));
}
