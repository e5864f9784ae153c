#include "game/start_up_loader.h"

#include "audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "game/start_up_services.h"
#include "progress/progress.h"

void StartUpLoader::ShowMenu() { engine::Engine::Get().scenes().LoadScene("Menu"); }

void StartUpLoader::Start() {
    Progress::settings().Version = Version;
    Progress::gameEnergy().isInfinite = true;
    engine::GameTime().timeScale = 1.0f;
    engine::Engine::Get().application().keepScreenOn = true;
    for (engine::GameObject* o : Objs)
        if (o) o->SetActive(false);
    StartUpServices::UseServicesWhereMissing();
    StartUpServices::initCrossPromotion();
    Progress::game().showGDPRads = true;
    _pressed = true;
    if (GDPR_Yes) GDPR_Yes->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        YesGDPR();
    });
    if (GDPR_No) GDPR_No->onClick.Add([this] {
        Audio::PlayAction(Audio::Action::OnClick);
        NoGDPR();
    });
    waiting_ = StartRoutine(WaitForConsent());
}

void StartUpLoader::Skip() {
    StopRoutine(waiting_);
    OnStart_Funcs();
    ShowMenu();
}

engine::Routine StartUpLoader::WaitForConsent() {
    while (!_pressed) co_await engine::WaitFrames{1};
    for (engine::GameObject* o : Objs)
        if (o) o->SetActive(true);
    co_await engine::WaitFrames{3};
    OnStart_Funcs();
}

void StartUpLoader::OnStart_Funcs() {
    if (servicesStarted_) return;
    servicesStarted_ = true;
    StartUpServices::UseServicesWhereMissing();
    StartUpServices::createAdvertWrapper();
    StartUpServices::loadFriendGifts();
    StartUpServices::initNotifications();
    StartUpServices::initFuelStore();
    StartUpServices::startAnalyticsSession();
    StartUpServices::initAdvertising();
}

void StartUpLoader::YesGDPR() {
    _pressed = true;
    if (GDPR_Window) GDPR_Window->SetActive(false);
    Progress::game().GDPRads = "1";
}

void StartUpLoader::NoGDPR() {
    _pressed = true;
    if (GDPR_Window) GDPR_Window->SetActive(false);
    Progress::game().GDPRads = "0";
}

void StartUpLoader::GDPR_Close() {
    if (GDPR_Window) GDPR_Window->SetActive(false);
    Progress::game().showGDPRads = true;
    engine::Log::Info("posle Progress.game.GDPRads ====> " + Progress::game().GDPRads);
}
