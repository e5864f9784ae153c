/*
 * Ties the garage's widgets to a controller and copies the player's progress into them. Button
 * presses go out through the controller given to Init, while coins, fuel and candy are polled in
 * Update and written only when they change. Camera moves run as a routine that starts from the
 * pose of the moment, and the way back relies on the pose OnEnable stored, so OnEnable has to come
 * before the first SetCustomCamera. Widgets that are not set are skipped.
 */
#include "garage/garage_view.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/flow/string_extensions.h"
#include "garage/garage_logic.h"
#include "garage/garage_model.h"
#include "garage/i_garage_controller.h"
#include "meta/friends/fb_mail.h"
#include "progress/game_energy.h"
#include "progress/progress.h"
#include "services/advert_wrapper.h"

#include <string>

namespace {

// The handler keeps a reference to the controller, not a copy, so the controller must outlive the
// button's clicks.
void Bind(const engine::Ref<engine::Button>& button, IGarageController& controller, void (IGarageController::*press)()) {
    if (engine::Button* b = button.Get()) b->onClick.Add([&controller, press] { (controller.*press)(); });
}

// `shown` caches the last number written. It starts at -1, so a first value of 0 is still drawn,
// and the next call with 0 returns early. Without a text the cache stays untouched.
void ShowNumber(engine::Text* text, int value, int& shown) {
    if (!text || value == shown) return;
    shown = value;
    text->SetText(std::to_string(value));
}

}  // namespace

void GarageView::Init(IGarageController& controller) {
    _controller = &controller;
    Bind(_upgButton, controller, &IGarageController::OnUpgradesClick);
    Bind(_custButton, controller, &IGarageController::OnCustomizationClick);
    Bind(_premiumBtn, controller, &IGarageController::OnPremiumClick);
    Bind(_addCurrencyButton, controller, &IGarageController::OnAddCurrencyClick);
    Bind(_addFuelButton, controller, &IGarageController::OnAddFuelClick);
    Bind(_goButton, controller, &IGarageController::OnGoClick);
    Bind(_backButton, controller, &IGarageController::OnBackClick);
    Bind(_achButton, controller, &IGarageController::OnAchClick);
    Bind(_scoreButton, controller, &IGarageController::OnScoreClick);
    Bind(_mailBtn, controller, &IGarageController::OnMailClick);
    Bind(_btnFortune, controller, &IGarageController::OnFortuneClick);
    RefreshCandies();
}

void GarageView::OnEscape() {
    GarageLogic* logic = _garageLogic.Get();
    if (GarageModel* model = logic ? logic->garageModel() : nullptr) model->OnEscape();
}

void GarageView::SetCurrencyText(int value) { ShowNumber(_currencyText.Get(), value, _shownCurrency); }

void GarageView::SetFuelText(int value) { ShowNumber(_fuelText.Get(), value, _shownFuel); }

void GarageView::RefreshCandies() {
    const int candy = Progress::game().candy;
    ShowNumber(_candiesText.Get(), candy, _shownCandies);
    if (engine::GameObject* badge = _candyBadge.Get()) badge->SetActive(candy > 0);
}

// An index outside the list matches no pointer and so hides them all.
void GarageView::SetButtonPointer(int index) {
    for (std::size_t i = 0; i < _btnPointerList.size(); ++i)
        if (engine::GameObject* pointer = _btnPointerList[i].Get()) pointer->SetActive(static_cast<int>(i) == index);
}

void GarageView::UpdateMail() {
    if (engine::GameObject* marker = _mailMarker.Get()) marker->SetActive(!FBMail::Requests().empty());
}

engine::Routine GarageView::UpdateMailWhenLoaded() {
    co_await engine::WaitUntil{[] { return !FBMail::RequestsLoading(); }};
    UpdateMail();
}

// The range is checked while the id is still signed, since a negative one would turn into a huge
// index after the cast.
void GarageView::SetCar(int id, engine::GameObject* vehicle) {
    if (id < 0 || id >= static_cast<int>(_carsList.size())) return;
    _carsList[static_cast<std::size_t>(id)] = vehicle;
}

void GarageView::ShowCar(int id) {
    for (std::size_t i = 0; i < _carsList.size(); ++i)
        if (engine::GameObject* car = _carsList[i].Get()) car->SetActive(static_cast<int>(i) == id);
}

engine::GameObject* GarageView::GetCurrentCar(int id) {
    if (id < 0 || id >= static_cast<int>(_carsList.size())) return nullptr;
    return _carsList[static_cast<std::size_t>(id)].Get();
}

// A move under way is stopped first, otherwise two routines would write the same camera. The new
// one starts from wherever the camera is, so turning back halfway causes no jump.
void GarageView::SetCustomCamera(bool enable) {
    if (!_camera) return;
    if (_cameraMove) StopRoutine(_cameraMove);
    _cameraMove = enable ? StartRoutine(MoveCamera(_needCameraPos, _needCameraSize, true))
                         : StartRoutine(MoveCamera(_startCameraPos, _startCameraSize, false));
}

engine::Routine GarageView::MoveCamera(engine::Vec3 position, float size, bool closeUp) {
    engine::Camera* camera = _camera.Get();
    engine::Transform& t = camera->transform();
    const engine::Vec3 from = t.localPosition();
    const float fromSize = camera->orthographicSize;
    _isCameraMoving = true;
    // With `_step` 4 and a size going from 12 to 9, the loop sets 11.25, 10.5 and 9.75 on
    // successive frames, and the lines after it set 9.
    const float stepFraction = 1.0f / static_cast<float>(_step);
    for (float fraction = stepFraction; fraction < 1.0f; fraction += stepFraction) {
        t.SetLocalPosition(from + (position - from) * fraction);
        camera->orthographicSize = fromSize + (size - fromSize) * fraction;
        co_await engine::WaitFrames{1};
    }
    // The loop stops short of 1 and its float sum may drift, so the exact target is set here.
    t.SetLocalPosition(position);
    camera->orthographicSize = size;
    _isCameraMoving = false;
    // Changes only on arrival: during a move IsCustCamera still reports the end the camera last
    // reached.
    _isCustomCamera = closeUp;
    _cameraMove = {};
}

void GarageView::ShowConnectionWindow(bool isConnected) {
    if (GarageLogic* logic = _garageLogic.Get()) logic->ShowConnectionDialog(isConnected);
}

void GarageView::OnEnable() {
    StringExtensions::UseChosenLanguage();
    if (engine::Camera* camera = _camera.Get()) {
        _startCameraPos = camera->transform().localPosition();
        _startCameraSize = camera->orthographicSize;
    }
    // Loading is requested before the waiting routine starts, as that routine tests
    // RequestsLoading. The UpdateMail between them shows what is already held.
    FBMail::LoadRequests();
    UpdateMail();
    StartRoutine(UpdateMailWhenLoaded());
    Progress::levels().SendRetention();
}

void GarageView::OnDisable() { AdvertWrapper::instance().HideBanner(); }

void GarageView::Update() {
    SetCurrencyText(Progress::game().currency);
    // The tour's free candy arrives after the view is wired.
    RefreshCandies();
    const bool infinite = Progress::gameEnergy().isInfinite;
    // The fuel test forces a first pass, because `_shownInfinite` starts false and a finite tank
    // would otherwise look unchanged.
    if (infinite != _shownInfinite || _shownFuel < 0) {
        _shownInfinite = infinite;
        if (engine::Text* fuel = _fuelText.Get()) fuel->gameObject().SetActive(!infinite);
        if (engine::GameObject* sign = _infinityImage.Get()) sign->SetActive(infinite);
    }
    if (!infinite) SetFuelText(GameEnergy::GetEnergy());
}
