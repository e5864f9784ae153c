// The upgrades area over a headless garage world: the base vehicle built from its template, the
// garage's driver figure, a garage that records what the area asks of it, and either a view that
// records every call or the real panels on a 1280x720 canvas.
#pragma once

#include "combat/player_shop_skiner.h"
#include "combat/zor_template.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "garage/garage_logic.h"
#include "garage/i_upgrades_view.h"
#include "garage/upgrades_area.h"
#include "garage/upgrades_model.h"
#include "garage/upgrades_view.h"
#include "progress/progress.h"
#include "services/analytics_manager.h"
#include "vehicle/car_fixture.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the area asks of the garage.
class UpgradesGarageLogic : public GarageLogic {
public:
    // Each call is appended, so a test can check the order and number of calls as well as the last
    // value.
    void SetCustomCamera(bool enable) override { camera.push_back(enable); }
    void SetSuperGun(bool enable) override { superGun.push_back(enable); }
    void ShowGetCoinsAndFuelWindow(bool isShowCurrency) override { coinsWindow.push_back(isShowCurrency); }
    void ShowDialogWindow(DialogWindowModel::DialogType, std::function<void()>) override {}
    // No garage scene around it to set up.
    void Start() override {}

    std::vector<bool> camera;
    std::vector<bool> superGun;
    // True is the coins side of the window; an empty list means the garage was not asked to open
    // it.
    std::vector<bool> coinsWindow;
};

// Stands in for the panels: prices and stars keep the latest value, while panels and items keep
// the whole sequence of calls. Nothing here answers back, so tests act through the stored
// controller or the model.
class RecordingUpgradesView : public IUpgradesView {
public:
    // Marks a SetMaxPrice call in the price array. It differs from every number in the fixture's
    // price tables, including their -1.
    static constexpr int kMaximum = -100;
    using UpgType = UpgradesModel::UpgType;

    // Tests press the show buttons through this pointer, so a model has to be made on the recorder
    // first.
    void Init(IUpgradesController& c) override { controller = &c; }
    void SetUpgradesPanel(bool enable) override { panel.push_back(enable); }
    void SetGunPrice(int p) override { price[Type(UpgType::gun)] = p; }
    void SetArmorPrice(int p) override { price[Type(UpgType::armor)] = p; }
    void SetLauncherPrice(int p) override { price[Type(UpgType::launcher)] = p; }
    void SetRechargerPrice(int p) override { price[Type(UpgType::recharger)] = p; }
    void SetRamPrice(int p) override { price[Type(UpgType::ram)] = p; }
    void SetMaxPrice(UpgType type) override { price[Type(type)] = kMaximum; }
    void SetGunProgress(int level) override { stars[Type(UpgType::gun)] = level; }
    void SetArmorProgress(int level) override { stars[Type(UpgType::armor)] = level; }
    void SetLauncherProgress(int level) override { stars[Type(UpgType::launcher)] = level; }
    void SetRechargerProgress(int level) override { stars[Type(UpgType::recharger)] = level; }
    void SetRamProgress(int level) override { stars[Type(UpgType::ram)] = level; }
    // The index is the slot, counted from 0; disable true closes the panel and false opens it.
    void ShowItem(int index, bool disable) override { items.emplace_back(index, disable); }
    // Stays false unless a test sets it, so with this view no panel motion holds up a click.
    bool IsAnimPlaying() const override { return animPlaying; }
    void SetSuperCarUpgradesPanel(bool enable) override { superCarPanel.push_back(enable); }
    void ShowSuperCarItem(int index, bool disable) override { superCarItems.emplace_back(index, disable); }
    void HideItem(int index) override { hidden.push_back(index); }
    // The text is copied into a string, because a string_view need not outlive the call.
    void SetItemDetail(int index, std::string_view text) override { detail[index] = std::string(text); }
    void SetSuperCarItem(int index, std::string_view value, int starCount, std::string_view) override {
        superCarValue[index] = std::string(value);
        superCarStars[index] = starCount;
    }

    // The enum value is used directly as an array index, so the arrays of five below hold only
    // while the values used stay within 0 to 4.
    static int Type(UpgType type) { return static_cast<int>(type); }

    IUpgradesController* controller = nullptr;
    bool animPlaying = false;
    // By UpgType.
    std::array<int, 5> price{};
    // The last level set for each type, which the view would draw as stars.
    std::array<int, 5> stars{};
    // By slot.
    std::array<std::string, 5> detail;
    std::array<std::string, 5> superCarValue;
    std::array<int, 5> superCarStars{};
    std::vector<bool> panel, superCarPanel;
    std::vector<std::pair<int, bool>> items, superCarItems;
    std::vector<int> hidden;
};

// Sets up the world but no model, so a test can still change prices or progress before it calls
// MakeModel.
class UpgradesTest : public CarTest {
protected:
    using UpgType = UpgradesModel::UpgType;

    UpgradesTest() {
        // The size is set before the vehicle, figure or canvas is made, so that the real panels
        // are laid out for it.
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        garage = engine::GameObject::Create("GarageLogic")->AddComponent<UpgradesGarageLogic>();
        car = MakeCar(0, {-4, 5});
        engine::GameObject* zor = BuildZor(nullptr);
        // Ten units to the left of the vehicle, so the two do not stand on the same spot.
        zor->transform().SetPosition({-14, 0, 0});
        figure = zor->AddComponent<PlayerShopSkiner>();
        // Records are flattened to "category/event" copies, which lets a test compare the whole
        // log with a list of strings.
        events = AnalyticsManager::onEvent.Subscribe([this](const AnalyticsRecord& r) {
            logged.push_back(std::string(r.category) + "/" + std::string(r.event));
        });
        // A price is indexed by the level already owned: entry 0 pays for level 1 and entry 4 for
        // level 5. The gun has a real number as its sixth entry, so the top must be recognised by
        // the level and not by a missing price.
        shop.gun = {100, 200, 300, 400, 500, 600};
        shop.armor = {300, 450, 600, 800, 1000, -1};
        shop.launcher = {150, 250, 350, 450, 550, -1};
        shop.recharger = {120, 220, 320, 420, 520, -1};
        shop.ram = {200, 300, 400, 500, 600, -1};
        // Runs one frame so that the new objects are in place before the test body starts.
        Frames(1);
    }

    // The area's model on `view`; the coin text refreshes count `refreshes`.
    UpgradesModel& MakeModel(IUpgradesView& view) {
        // The model gets the live saved progress, so purchases show up in Progress directly. A
        // second call replaces the earlier model. The callback captures the fixture, which
        // outlives the model it owns.
        model = std::make_unique<UpgradesModel>(
            view, *garage, Progress::game(), Progress::GetCar(0), Progress::Player(), shop, [this] { ++refreshes; },
            car, figure);
        return *model;
    }
    UpgradesModel& MakeModel() { return MakeModel(recorder); }

    // The real panels in the area root the garage gives.
    UpgradesView& BuildRealView() {
        engine::Canvas* canvas = engine::CreateCanvas("Canvas");
        engine::GameObject* root = engine::CreateRect(&canvas->gameObject(), "UpgradesArea");
        engine::RectOf(*root).Place({1, 0.5f}, {-20, -10}, {600, 460}, {1, 0.5f});
        UpgradesView* view = BuildUpgradesArea(root);
        return *view;
    }

    // Returns a reference into the saved progress, so tests can set a level as well as read it.
    // The gun level belongs to the player and the other four to car 0.
    static int& Level(UpgType type) {
        switch (type) {
            case UpgType::gun: return Progress::Player().gunActLev;
            case UpgType::armor: return Progress::GetCar(0).armorActLev;
            case UpgType::launcher: return Progress::GetCar(0).launcherActLev;
            case UpgType::recharger: return Progress::GetCar(0).rechargerActLev;
            case UpgType::ram: return Progress::GetCar(0).ramActLev;
        }
        // Reached when no case matches; it gives the function a valid reference to return.
        return Progress::Player().gunActLev;
    }

    // Refers to the fixture's own table, so a price that a test changes is also the one it
    // expects.
    const std::vector<int>& Prices(UpgType type) const {
        switch (type) {
            case UpgType::gun: return shop.gun;
            case UpgType::armor: return shop.armor;
            case UpgType::launcher: return shop.launcher;
            case UpgType::recharger: return shop.recharger;
            case UpgType::ram: return shop.ram;
        }
        return shop.gun;
    }

    // Calls the model's click handlers directly, past the view's buttons. The model must exist,
    // and after a purchase the lock has to run out before the next one counts.
    void Buy(UpgType type) {
        switch (type) {
            case UpgType::gun: model->OnGunClick(); break;
            case UpgType::armor: model->OnArmorClick(); break;
            case UpgType::launcher: model->OnLauncherClick(); break;
            case UpgType::recharger: model->OnRechargerClick(); break;
            case UpgType::ram: model->OnRamClick(); break;
        }
    }

    // Past the guard against a double click.
    void WaitOutBuyLock() { Seconds(UpgradesModel::kBuyLock + 0.05); }

    // The figure's gun as drawn: the sprite frame is the gun level.
    int FigureGun() const {
        return figure->gameObject().FindChild("Model/Gun/Weapon")->GetComponent<engine::SpriteRenderer>()->frame();
    }
    // The part is off at armour level 0 and comes on with a bought level or with the preview of
    // level 1.
    bool HullArmorShown() const { return car->gameObject().FindChild("Hull/Armor")->activeSelf(); }

    // These three point to components on objects in the scene; the fixture does not delete them.
    UpgradesGarageLogic* garage = nullptr;
    CarController* car = nullptr;
    PlayerShopSkiner* figure = nullptr;
    GarageShopData shop;
    RecordingUpgradesView recorder;
    // Null until MakeModel runs. It is declared after the shop and the recorder, so it is
    // destroyed before them.
    std::unique_ptr<UpgradesModel> model;
    // Counts the model's requests to redraw the garage's coin text; a refused purchase must leave
    // it unchanged.
    int refreshes = 0;
    std::vector<std::string> logged;
    // Declared after the log its callback writes to, so the subscription is destroyed first. Keep
    // this order.
    engine::Subscription events;
};
