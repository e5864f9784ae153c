// The windows opened on top of a screen, under test: their scenes registered, a host component
// that runs the openers' one-frame wait, the fuel store set up without infinite fuel, and a stand-in
// for the rewarded video that counts its requests and ends each as the test says.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/game.h"
#include "garage/windows/garage_window_scenes.h"
#include "garage/windows/get_coins_and_fuel_view.h"
#include "garage/windows/window_openers.h"
#include "progress/game_energy.h"
#include "progress/progress.h"

#include <chrono>
#include <functional>
#include <string>

class WindowsTest : public EngineTest {
protected:
    struct Host : engine::Component {};

    WindowsTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        RegisterGarageWindowScenes();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        SetFuel(false, 50);
        Game::OnStateChange(gameState::Garage);
    }

    // Rebuilds the fuel store from a stored barrel.
    static void SetFuel(bool infinite, int energy) {
        Progress::gameEnergy().isInfinite = infinite;
        Progress::gameEnergy().energy = energy;
        Progress::gameEnergy().lastAddedDate.clear();
        GameEnergy::Reset();
    }

    // Opens the coins-and-fuel window from the host and waits for its model.
    GetCoinsAndFuelView* OpenCoinsAndFuel(bool isShowCurrency = false) {
        coinsAndFuel.Open(*host, isShowCurrency);
        Frames(2);
        engine::GameObject* canvas = engine::Find(GetCoinsAndFuelView::kObjectName);
        GetCoinsAndFuelView* view = canvas ? canvas->GetComponent<GetCoinsAndFuelView>() : nullptr;
        if (view) {
            view->requestVideo = [this](AdvertWrapper::VideoSuccess onVideoSucess, AdvertWrapper::NoVideo onNoVideo,
                                        AdvertWrapper::NoVideo, std::string_view) {
                ++videoRequests;
                if (!videoAvailable)
                    onNoVideo();
                else if (videoWatched)
                    onVideoSucess(true);
            };
        }
        return view;
    }

    // The wall clock at a time of day on the fixed test date.
    void SetTimeOfDay(int h, int m, double s) {
        using namespace std::chrono;
        const auto day = floor<days>(engine::ManualClock::DefaultStart());
        clock().SetNow(day + hours{h} + minutes{m} + duration_cast<engine::WallClock::duration>(duration<double>(s)));
    }

    static std::string TextOf(const engine::Text* text) { return text->text(); }

    Host* host = nullptr;
    CoinsAndFuelOpener coinsAndFuel;
    DialogOpener dialog;
    int videoRequests = 0;
    bool videoAvailable = true;
    bool videoWatched = true;
};
