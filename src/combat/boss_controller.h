// The main boss: hovers 65 units ahead of the driver across four encounters. In the first three
// only its stage part can be destroyed, and then it flies away; in the last it can be shot
// whenever its shield is down, and its death wins the campaign.
#pragma once

#include "combat/enemy_controller.h"

#include <vector>

namespace engine {
class Animation;
}

class BossController : public EnemyController {
public:
    static constexpr int kLastStep = 3;
    static constexpr float kAhead = 65;
    // Seconds without fire at the start of an encounter.
    static constexpr float kHoldFire = 5;
    static constexpr float kLeaveTime = 2;
    static constexpr float kRise = 25;
    static constexpr const char* kSkinClip = "mainBossSkiner";
    static constexpr const char* kIdleClipPrefix = "MainBosIdle_";

    engine::Ref<engine::GameObject> Shield;
    bool isTest = false;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Animation> skinChanging;
    std::vector<EnemyController*> Steps;
    bool isLeaving = false;
    int Step = 0;
    // The boss's own death, beside the inherited event of its stage parts' kind.
    engine::Event<> OnDeath;

    void Move() override;
    // The current stage part died: the boss flies away.
    void Leave();
    engine::Routine Disable(float time);
    void AddDamage(const DamageInfo& info) override;
    // In the last encounter the boss itself dies and the campaign is won; earlier, a death that
    // reaches the boss (a ram, a revive) destroys the current stage part instead.
    void Death() override;
    void OffRevive();
    void OnRevive();
    // Markers throw the boss's scraps on its own death.
    engine::Event<>& deathEvent() override { return OnDeath; }
    // What is left to destroy in this encounter, 1 to 0: the stage part's health, in the last
    // encounter the boss's own.
    float Strength() const;
    // Guns below the stage parts hold fire while the encounter is set up.
    bool holdingFire() const { return holdingFire_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetUpStage(int n);
    void EnableGuns(bool enabled);
    static void RaiseBossLevel();
    // Tells the race the encounter is over for the camera and the HUD, once.
    void GoneFromView();

    engine::Subscription leave_;
    bool holdingFire_ = false;
    bool fighting_ = false;
    bool inView_ = false;
};
