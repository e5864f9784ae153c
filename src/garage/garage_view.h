// The garage's widgets, its shown vehicles and its camera: forwards the buttons to the model,
// shows the coins, fuel and candy every frame, and moves the camera to the close-up and back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector.h"
#include "garage/i_garage_view.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Camera;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

class GarageLogic;
class ICustomizationView;
class IPremiumView;
class IUpgradesView;

class GarageView : public engine::Component, public IGarageView {
public:
    // The three areas' widgets, made with the scene.
    IUpgradesView* upgradesView = nullptr;
    ICustomizationView* customizationView = nullptr;
    IPremiumView* premiumView = nullptr;

    static constexpr int kFramesPerCameraMove = 30;

    engine::Ref<engine::Button> _upgButton, _custButton, _premiumBtn, _addCurrencyButton, _addFuelButton, _goButton,
        _backButton, _achButton, _scoreButton, _btnFortune, _mailBtn;
    engine::Ref<engine::Text> _currencyText, _fuelText, _candiesText;
    engine::Ref<engine::GameObject> _infinityImage, _candyBadge, _mailMarker;
    std::vector<engine::Ref<engine::GameObject>> _btnPointerList;
    engine::Ref<engine::Camera> _camera;
    // Opens the windows the view is asked for, and holds the model Escape goes to.
    engine::Ref<GarageLogic> _garageLogic;
    engine::Ref<engine::Canvas> _canvas;
    engine::Vec3 _startCameraPos;
    float _startCameraSize = 12;
    engine::Vec3 _needCameraPos{-6.7f, -7.5f, 0};
    float _needCameraSize = 9;
    int _step = kFramesPerCameraMove;

    void Init(IGarageController& controller) override;
    void SetCurrencyText(int value) override;
    void SetFuelText(int value) override;
    void SetButtonPointer(int index) override;
    void UpdateMail() override;
    void SetCar(int id, engine::GameObject* vehicle) override;
    void ShowCar(int id) override;
    engine::GameObject* GetCurrentCar(int id) override;
    void SetCustomCamera(bool enable) override;
    bool IsCameraMoving() const override { return _isCameraMoving; }
    bool IsCustCamera() const override { return _isCustomCamera; }
    void ShowConnectionWindow(bool isConnected) override;

    // Escape on the garage: the model decides between leaving a clothes kind and going back.
    void OnEscape();
    // Also after the fortune wheel closes.
    void RefreshCandies() override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine MoveCamera(engine::Vec3 position, float size, bool closeUp);
    // The mail marker once the friends' gift requests have come.
    engine::Routine UpdateMailWhenLoaded();

    IGarageController* _controller = nullptr;
    std::array<engine::Ref<engine::GameObject>, 5> _carsList;
    bool _isCameraMoving = false;
    bool _isCustomCamera = false;
    engine::RoutineId _cameraMove;
    int _shownCurrency = -1;
    int _shownFuel = -1;
    int _shownCandies = -1;
    bool _shownInfinite = false;
};
