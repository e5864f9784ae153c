/*
 * Runs the garage tour as a chain of steps driven partly by routines and partly by button clicks.
 * Start notes the home of each liftable object, hooks the buttons and starts Run, which opens the
 * fortune step or the upgrades step according to the saved tutorial flags. Ending the fortune step
 * starts Run again, and closing the upgrades window leads on to the clothes, the fuel and the
 * race. Steps move objects with Lift and Return, which work on the records in transforms_, so
 * these must be made before a step opens.
 */
#include "garage/tutorial_garage.h"

#include "audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game.h"
#include "garage/customization_model.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/upgrades_model.h"
#include "progress/game_energy.h"
#include "progress/price_config.h"
#include "progress/progress.h"
#include "progress/saturating.h"
#include "ui/tween_scale.h"

#include <fmt/format.h>

#include <string>

namespace {

constexpr float kPulseStep = 0.005f;
constexpr float kPulseTop = 1.14f;

// A missing object counts as hidden, and so does one under an inactive parent; Run therefore does
// not wait for a preloader that was never set.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeInHierarchy();
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? &b->gameObject() : nullptr;
}

}  // namespace

void TutorialGarage::Start() {
    if (engine::GameObject* close = ObjectOf(btnFortuneClose)) close->SetActive(false);
    // Objects without a parent get no record, so Lift leaves them where they are.
    for (engine::GameObject* object : {ObjectOf(btnFortune), ObjectOf(btnUpgrades), panelUpgrades.Get(),
                                       ObjectOf(btnClothing), panelCustomization.Get(), fuelObj.Get(), ObjectOf(btnGO)})
        if (object && object->parent()) transforms_.push_back({object, object->parent(), holder, object->siblingIndex()});

    if (engine::Button* b = btnFortune.Get()) b->onClick.Add([this] { EndFortuneStep(); });
    // Press fires the clothing button's own click handlers, including the ReturnAllBut one added
    // below; the clothes step itself waits in a routine for the panel to settle.
    if (engine::Button* b = btnCloseUpgrades.Get()) b->onClick.Add([this] {
        EndUpgradesStep();
        if (engine::Button* clothes = btnClothing.Get()) clothes->Press();
        StartRoutine(ClothesAfterUpgrades());
    });
    if (engine::Button* b = btnCloseClosing.Get()) b->onClick.Add([this] {
        EndClothesStep();
        StartFuelStep();
    });
    // This stays hooked after the tour as well; objects already at home are skipped by Return, so
    // later clicks move nothing.
    if (engine::Button* b = btnClothing.Get()) b->onClick.Add([this] { ReturnAllBut(ObjectOf(btnClothing)); });
    if (engine::Button* b = btnCloseFuel.Get()) b->onClick.Add([this] { EndFuelStep(); });
    StartRoutine(Run());
}

GarageModel* TutorialGarage::Model() const {
    const GarageLogic* logic = garageLogic.Get();
    return logic ? logic->garageModel() : nullptr;
}

// A missing model counts as not animating, so the waits in Run end instead of hanging.
bool TutorialGarage::UpgradesAnimating() const {
    const GarageModel* model = Model();
    return model && model->upgradesModel() && model->upgradesModel()->IsAnimPlaying();
}

bool TutorialGarage::ClothesAnimating() const {
    const GarageModel* model = Model();
    return model && model->customizationModel() && model->customizationModel()->IsAnimPlaying();
}

// One pass opens at most one step. Each gift and its flag are set with no wait between them, so
// the gift is not given again on a later pass, even if the player leaves before the step opens.
engine::Routine TutorialGarage::Run() {
    while (Shown(preloader)) co_await engine::WaitFrames{1};
    Progress::Tutorial& tutorial = Progress::tutorial();
    // The wheel step needs the wheel: without its button the tour starts at the upgrades.
    const engine::GameObject* fortune = ObjectOf(btnFortune);
    if (!tutorial.isFortuneShown && fortune && fortune->activeSelf()) {
        saturating::AddTo(Progress::game().candy, 1);
        tutorial.isFortuneShown = true;
        co_await engine::WaitUntil{[this] { return !UpgradesAnimating(); }};
        StartFortuneStep();
        co_return;
    }
    if (tutorial.isGarageShown) co_return;
    co_await engine::WaitFrames{3};
    saturating::AddTo(Progress::game().currency, kGarageGift);
    tutorial.isGarageShown = true;
    co_await engine::WaitUntil{[this] { return !UpgradesAnimating(); }};
    StartUpgradesStep();
}

// There is one pulse at a time: starting a new one stops the one noted in pulse_. The button's
// TweenScale is off while the pulse runs. Stopping can catch the button at any size, hence the
// reset to scale 1.
void TutorialGarage::Pulse(engine::Button* button, bool on) {
    if (!button) return;
    if (auto* tween = button->gameObject().GetComponent<TweenScale>()) tween->SetEnabled(!on);
    if (pulse_) StopRoutine(pulse_);
    pulse_ = {};
    if (on) pulse_ = StartRoutine(PulseButton(&button->gameObject()));
    else button->transform().SetLocalScale({1, 1});
}

engine::Routine TutorialGarage::PulseButton(engine::Ref<engine::GameObject> button) {
    float scale = 1;
    float step = kPulseStep;
    // The reference is read again after each wait, so the routine ends by itself once the button
    // is gone. Growing from 1 to 1.14 in steps of 0.005 takes about 28 frames; the pace follows
    // the frame rate, not the clock.
    while (engine::GameObject* object = button.Get()) {
        scale += step;
        if (scale > kPulseTop || scale < 1) step = -step;
        object->transform().SetLocalScale({scale, scale});
        co_await engine::WaitFrames{1};
    }
}

void TutorialGarage::StartFortuneStep() {
    Show(transperent, true);
    Lift(ObjectOf(btnFortune));
    Show(windowFortune, true);
    Pulse(btnFortune.Get(), true);
}

void TutorialGarage::EndFortuneStep() {
    // The handler stays on the wheel button, so clicks after the step has ended stop here.
    if (!Shown(windowFortune)) return;
    Pulse(btnFortune.Get(), false);
    Show(transperent, false);
    ReturnAll();
    Show(windowFortune, false);
    // This must come before StartRoutine, or it would stop the new Run too. The pulse was ended
    // above because stopping its routine alone would leave the button enlarged.
    StopAllRoutines();
    StartRoutine(Run());
}

void TutorialGarage::StartUpgradesStep() {
    Show(transperent, true);
    Lift(ObjectOf(btnUpgrades));
    Lift(panelUpgrades.Get());
    Show(windowUpgrades, true);
}

void TutorialGarage::EndUpgradesStep() {
    Show(transperent, false);
    if (Transforms* record = RecordOf(ObjectOf(btnUpgrades))) Return(*record);
    if (Transforms* record = RecordOf(panelUpgrades.Get())) Return(*record);
    Show(windowUpgrades, false);
}

engine::Routine TutorialGarage::ClothesAfterUpgrades() {
    // The frame gives the clothes panel time to begin its motion; asked at once, ClothesAnimating
    // could still say no and the step would open too early.
    co_await engine::WaitFrames{1};
    co_await engine::WaitUntil{[this] { return !ClothesAnimating(); }};
    StartClothesStep();
}

void TutorialGarage::StartClothesStep() {
    Show(transperent, true);
    Lift(ObjectOf(btnClothing));
    Lift(panelCustomization.Get());
    Show(windowClosing, true);
}

void TutorialGarage::EndClothesStep() {
    Show(transperent, false);
    ReturnAll();
    Show(windowClosing, false);
    // This has to follow ReturnAll, which puts the panel back at its recorded index; here it
    // becomes the first of its siblings instead.
    if (engine::GameObject* panel = panelCustomization.Get()) panel->SetSiblingIndex(0);
}

// The tour ends on what every race costs: the fuel counter and GO, lifted; GO now starts the
// race with the fuel cost falling from the counter.
void TutorialGarage::StartFuelStep() {
    // The clothes window's close handler can fire again, but GO must be rewired once only.
    if (fuelStepStarted_) return;
    fuelStepStarted_ = true;
    if (engine::Text* text = tutorialTextEveryRace.Get()) {
        std::string caption = text->text();
        // The first '*' in the localized text stands for the cost: with a cost of 5, "* fuel"
        // becomes "5 fuel". A text without one stays as it is.
        if (const auto star = caption.find('*'); star != std::string::npos)
            caption.replace(star, 1, std::to_string(PriceConfig::instance().energy.eachStart));
        text->SetText(caption);
    }
    ReturnAll();
    Show(transperent, true);
    Lift(fuelObj.Get());
    Lift(ObjectOf(btnGO));
    if (engine::Button* go = btnGO.Get()) {
        // GO loses its usual handlers, so a click can start nothing but the tour's race.
        go->onClick.Clear();
        go->onClick.Add([this] {
            if (!racing_) StartRoutine(RaceFromTutorial());
        });
        Pulse(go, true);
    }
    Show(windowFuel, true);
}

// Closing the window goes through GO's own click, so both ways of leaving the step end in
// RaceFromTutorial.
void TutorialGarage::EndFuelStep() {
    Show(windowFuel, false);
    Pulse(btnGO.Get(), false);
    if (engine::Button* go = btnGO.Get()) go->Press();
}

// Starts the race after the cost has fallen from the counter. racing_ and the emptied click list
// keep a second click from starting it twice. Without a counter or holder the fall is skipped and
// the level loads at once.
engine::Routine TutorialGarage::RaceFromTutorial() {
    racing_ = true;
    Audio::PlayAction(Audio::Action::OnStartGame);
    if (engine::Button* go = btnGO.Get()) go->onClick.Clear();
    // The lesson's race goes whatever the barrel holds.
    GameEnergy::GetFuelForRace();
    engine::GameObject* counter = fuelObj.Get();
    engine::GameObject* above = holder.Get();
    if (counter && above) {
        const engine::Text* source = counter->GetComponentInChildren<engine::Text>(true);
        engine::GameObject* drop = engine::GameObject::Create("Fuel_counter_text", above);
        auto* text = drop->AddComponent<engine::Text>();
        text->SetText(fmt::format("- {0}", PriceConfig::instance().energy.eachStart));
        if (source) {
            text->fontSize = source->fontSize;
            text->SetColor(source->color());
        }
        // Taking over the counter's anchors, pivot and size makes the text start where the lifted
        // counter stands; it then falls 100 * 0.5 = 50 units in about a second or more.
        engine::RectTransform& rect = engine::RectOf(*drop);
        const engine::RectTransform& from = engine::RectOf(*counter);
        rect.anchorMin = from.anchorMin;
        rect.anchorMax = from.anchorMax;
        rect.pivot = from.pivot;
        rect.sizeDelta = from.sizeDelta;
        engine::Vec2 at = from.anchoredPosition();
        for (int step = 0; step < kFuelDropSteps; ++step) {
            at.y -= kFuelDropStep;
            rect.SetAnchoredPosition(at);
            co_await engine::WaitRealSeconds{kFuelDropDelay};
        }
    }
    saturating::AddTo(Progress::statistics().days, 1);
    Game::LoadLevel(GameScene::Trip);
}

// The pointer points into transforms_, so it holds only while the vector does not grow; nothing is
// added after Start.
TutorialGarage::Transforms* TutorialGarage::RecordOf(engine::GameObject* object) {
    for (Transforms& record : transforms_)
        if (record.tObject.Get() == object) return &record;
    return nullptr;
}

void TutorialGarage::Lift(engine::GameObject* object) {
    Transforms* record = RecordOf(object);
    engine::GameObject* above = record ? record->tTutorial.Get() : nullptr;
    // An object already lifted must stop here, or its index in the holder would overwrite the one
    // it needs at home.
    if (!above || object->parent() == above) return;
    // Taken anew at each lift, since the siblings may have changed places since Start.
    record->tIndex = object->siblingIndex();
    object->SetParent(above);
}

void TutorialGarage::Return(Transforms& record) {
    engine::GameObject* object = record.tObject.Get();
    engine::GameObject* parent = record.tParent.Get();
    if (!object || !parent || object->parent() == parent) return;
    // The parent comes first: the index counts among the children of the home parent.
    object->SetParent(parent);
    object->SetSiblingIndex(record.tIndex);
}

void TutorialGarage::ReturnAll() { ReturnAllBut(nullptr); }

// With a null `kept` the records passed over are those whose object is gone, which Return would
// skip anyway.
void TutorialGarage::ReturnAllBut(engine::GameObject* kept) {
    for (Transforms& record : transforms_)
        if (record.tObject.Get() != kept) Return(record);
}
