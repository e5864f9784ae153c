// A garage model over a recording view: the real vehicle templates on a lift, the fuel store on
// a manual clock, and a garage logic that records the windows it is asked to open.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/game_scenes.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/i_garage_view.h"
#include "progress/fuel_fixture.h"

#include <memory>
#include <vector>

// The getters answer with what was last set. The camera turns custom at once, and moving changes
// only when a test sets it.
class RecordingGarageView : public IGarageView {
public:
    void Init(IGarageController&) override {}
    void SetCurrencyText(int value) override { currency = value; }
    void SetFuelText(int) override {}
    void SetButtonPointer(int index) override { pointers.push_back(index); }
    void UpdateMail() override { ++mailUpdates; }
    // Keeps a plain pointer and owns nothing; the id indexes the array unchecked, so it must be 0
    // to 4.
    void SetCar(int id, engine::GameObject* vehicle) override { cars[static_cast<std::size_t>(id)] = vehicle; }
    void ShowCar(int id) override {
        shown.push_back(id);
        // Leaves one vehicle active: ShowCar(2) turns 0 off and 2 on, and slots still empty are
        // passed over.
        for (std::size_t i = 0; i < cars.size(); ++i)
            if (cars[i]) cars[i]->SetActive(static_cast<int>(i) == id);
    }
    engine::GameObject* GetCurrentCar(int id) override { return cars[static_cast<std::size_t>(id)]; }
    void SetCustomCamera(bool enable) override { cameraCalls.push_back(enable); custom = enable; }
    bool IsCameraMoving() const override { return moving; }
    bool IsCustCamera() const override { return custom; }
    void ShowConnectionWindow(bool isConnected) override { connection.push_back(isConnected); }
    void RefreshCandies() override { ++candyRefreshes; }

    // -1 tells that no currency text was set yet.
    int currency = -1;
    int mailUpdates = 0;
    int candyRefreshes = 0;
    std::vector<int> pointers, shown;
    std::vector<bool> cameraCalls, connection;
    std::array<engine::GameObject*, 5> cars{};
    bool moving = false;
    bool custom = false;
};

class RecordingGarageLogic : public GarageLogic {
public:
    // The base class's own start is left out; GarageRig adds the model and calls its Init itself.
    void Start() override {}
    void ShowGetCoinsAndFuelWindow(bool isShowCurrency) override { coinsWindows.push_back(isShowCurrency); }
    void ShowDialogWindow(DialogWindowModel::DialogType type, std::function<void()> closeCallback) override {
        dialogs.push_back(type);
        // Kept and not run: a test calls lastClose to play the closing of the window. ShowFortune
        // writes the same field, so it holds the callback of the latest window.
        lastClose = std::move(closeCallback);
    }
    std::vector<bool> coinsWindows;
    void ShowFortune(std::function<void()> callbackClose) override {
        ++fortunes;
        lastClose = std::move(callbackClose);
    }
    std::vector<DialogWindowModel::DialogType> dialogs;
    int fortunes = 0;
    std::function<void()> lastClose;
};

// One garage: its logic and model on an object of their own, over a recording view.
struct GarageRig {
    RecordingGarageView view;
    RecordingGarageLogic* logic = nullptr;
    GarageModel* model = nullptr;
    GarageShopData shop;
    // The currency handed to the callback given to Init; -1 until the model calls it.
    int refreshed = -1;

    GarageRig() {
        engine::GameObject* object = engine::GameObject::Create("GarageLogic");
        logic = object->AddComponent<RecordingGarageLogic>();
        model = object->AddComponent<GarageModel>();
        shop = GarageLogic::GetShopData();
        model->Init(view, *logic, Progress::game(), Progress::GetCar(0), Progress::Player(), shop,
                    [this](Progress::Game& game) { refreshed = game.currency; }, [](Progress::Game&) {});
    }
    // The callback given to the model captures this rig, so the rig must stay where it is; a copy
    // would leave the model calling back into the first one.
    GarageRig(const GarageRig&) = delete;
    GarageRig& operator=(const GarageRig&) = delete;
};

class GarageTest : public FuelTest {
protected:
    explicit GarageTest(bool templates = true) {
        if (templates) RegisterGameTemplates();
        // The lift: vehicles hang under the object of this name, so it is made before a model can
        // spawn one.
        engine::GameObject* spawn = engine::GameObject::Create("CarSpawnPoint");
        spawn->transform().SetPosition({-4, -6.5f, 0});
        rig_ = std::make_unique<GarageRig>();
        // Shortcuts into rig_, which holds the view itself; the logic and the model are components
        // of an engine object.
        view = &rig_->view;
        logic = rig_->logic;
        model = rig_->model;
    }

    std::unique_ptr<GarageRig> rig_;
    RecordingGarageView* view = nullptr;
    RecordingGarageLogic* logic = nullptr;
    GarageModel* model = nullptr;
};
