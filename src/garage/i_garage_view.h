// What the garage's model asks of its widgets, its shown vehicles and its camera.
#pragma once

namespace engine {
class GameObject;
}

class IGarageController;

class IGarageView {
public:
    virtual ~IGarageView() = default;

    // Wires the buttons to the controller.
    virtual void Init(IGarageController& controller) = 0;
    virtual void SetCurrencyText(int value) = 0;
    virtual void SetFuelText(int value) = 0;
    // Lights the pointer of area `index` (0 upgrades, 1 clothes, 2 premium), hides the others.
    virtual void SetButtonPointer(int index) = 0;
    virtual void UpdateMail() = 0;
    // Keeps the built vehicle of id `id` (0 to 4).
    virtual void SetCar(int id, engine::GameObject* vehicle) = 0;
    // Shows the vehicle of `id`, hides the others.
    virtual void ShowCar(int id) = 0;
    // The vehicle of `id` once built, else null.
    virtual engine::GameObject* GetCurrentCar(int id) = 0;
    // Sends the camera to the close-up (or back) over 30 frames.
    virtual void SetCustomCamera(bool enable) = 0;
    virtual bool IsCameraMoving() const = 0;
    virtual bool IsCustCamera() const = 0;
    virtual void ShowConnectionWindow(bool isConnected) = 0;
    // The candy count and its badge, from the progress.
    virtual void RefreshCandies() = 0;
};
