// What the race HUD's buttons ask for.
#pragma once

class IGUIController {
public:
    virtual ~IGUIController() = default;

    virtual void OnGoClick() = 0;
    virtual void OnPauseClick() = 0;
    virtual void OnMusicClick() = 0;
    virtual void OnSoundClick() = 0;
    virtual void OnHomeClick() = 0;
    virtual void OnRestartClick() = 0;
    virtual void OnResumeClick() = 0;
    virtual void OnFuelClick() = 0;
    virtual void OnShareClick() = 0;
    // Home, with an interstitial first on even days from the second on.
    virtual void ShowInterstitialAd() = 0;
};
