// The game's one door to sound: numbered actions played from the authored table, clips
// played directly, and pause, resume, stop and the switches for sound effects and music.
#pragma once

#include "audio/audio_action.h"
#include "engine/sound/sound_clip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
}

class Audio {
public:
    enum class Action : std::int32_t {
        None = 0,
        OnMainMenuMusic = 100,
        OnStartComixMusic = 101,
        OnGarageMusic = 102,
        OnPreloadMusic = 103,
        OnGamePlayMusic = 104,
        OnClick = 105,
        OnClickExit = 106,
        OnBuyItem = 108,
        OnUpgradeCar = 109,
        OnBuyClothing = 110,
        OnStartGame = 112,
        OnStartRace = 113,
        OnUseBerzerk = 114,
        OnStartBerzerk = 115,
        OnUseHealth = 116,
        OnCollectCoin = 117,
        OnLaunchRocket = 118,
        OnShootGun1 = 119,
        OnShootGun2 = 120,
        OnShootGun3 = 121,
        OnShootGun4 = 122,
        OnShootGun5 = 123,
        OnShootGun0 = 124,
        OnShootEnemyGun1 = 125,
        OnShootEnemyGun2 = 126,
        OnShootEnemyGun3 = 127,
        OnShootEnemyGun4 = 128,
        OnBulletRicochet = 129,
        OnRocketExplosion = 130,
        OnBombExplosion = 131,
        OnDestroyWood = 132,
        OnDestroyWall = 133,
        OnDestroySpaceship = 134,
        OnDestroyEnemy = 135,
        OnDestroyAlien = 136,
        OnDestroyAlienRabbit = 137,
        OnDestroyUFO = 138,
        OnDestroyBoss = 139,
        OnDestroyCar = 140,
        OnFallZor = 141,
        OnZorJump = 142,
        OnCarJump = 143,
        OnCarLanding = 144,
        OnZorShout = 145,
        OnBestResult = 146,
        OnMissionFailed = 147,
        OnScoreCount = 148,
        OnTakeAchievement = 149,
        OnUseRevive = 150,
        OnStartRevive = 151,
        OnReloadGun = 152,
        OnReloadRocket = 153,
        OnSpinFortuneWheel = 154,
        OnFortuneWin = 155,
        OnFortuneGame = 156,
        OnFortuneScore = 157,
        OnFlaffyEatCandy = 158,
        OnCandy_Pickup = 159,
        OnFuelPurchase = 160,
        OnUpgradeGun = 161,
        OnResetProgress = 163,
        OnFlaffyClick = 164,
        OnFlaffyResult = 165,
        OnPopBalloon = 167,
        OnPressSpin = 168,
        OnBossGun1 = 169,
        OnDestroyGlass = 170,
        OnDestroyMetal = 171,
        OnDestroyGarbage = 172,
        OnMailOpen = 173,
        OnChooseLetter = 174,
        OnMessageSent = 175,
        OnFortuneCoins = 176,
        OnZorKillBoss = 177,
        OnBikeStart = 178,
        OnJetStart = 179,
        OnJetJump = 180,
        OnGamePlayMusic2 = 181,
        OnGamePlayMusic3 = 182,
        OnGamePlayMusic4 = 183,
    };

    // None, or an action missing from the table: plays nothing and gives null.
    static std::shared_ptr<AudioAction> PlayAction(Action action);
    // A fresh handle of the table's entry, not playing; null when the table has none.
    static std::shared_ptr<AudioAction> GetAction(Action action);

    // Sound effects; null while sound is switched off. `async` changes nothing.
    static engine::AudioSource* PlayClip(const std::shared_ptr<engine::SoundClip>& clip, float volume, bool loop,
                                         bool async);
    static engine::AudioSource* PlayClip(const std::shared_ptr<engine::SoundClip>& clip);
    static engine::AudioSource* PlayClip(const std::shared_ptr<engine::SoundClip>& clip, float volume);
    static engine::AudioSource* PlayRandom(std::span<const std::shared_ptr<engine::SoundClip>> clips);

    // Music: the same clip again keeps playing without a restart.
    static engine::AudioSource* PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip);
    static engine::AudioSource* PlayBackgroundMusic(const std::shared_ptr<engine::SoundClip>& clip, float volume,
                                                    bool loop);
    static engine::AudioSource* PlayBackgroundMusicRandom(std::span<const std::shared_ptr<engine::SoundClip>> clips);

    static void Pause();
    static void Resume();
    static void Stop();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void StopBackgroundMusic();

    static bool soundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool musicEnabled();
    static void SetMusicEnabled(bool enabled);
    static float soundVolume();
    static float musicVolume();
    static bool paused();
    static bool pausedBackground();
    // Only when a music source exists and is playing.
    static bool isBackgroundMusicPlaying();
};

// "OnCollectCoin" for OnCollectCoin; "None" for None and for numbers that are no action.
std::string_view ActionName(Audio::Action action);
// Every action but None, in table order.
std::span<const Audio::Action> AllActions();
