#include "combat/boss_controller.h"

#include "combat/enemy_gun.h"
#include "combat/enemy_race.h"
#include "combat/shared/pool.h"
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "level/level_generator.h"
#include "meta/achievements/game_center.h"
#include "progress/progress.h"
#include "ui/bar.h"

#include <algorithm>
#include <string>

void BossController::OnEnable() {
    if (!isTest) Step = Progress::game().bossLevel;
    Step = std::clamp(Step, 0, kLastStep);
    isLeaving = false;
    Health = maxHealth;
    // Its bar only means something once the boss itself can be hurt.
    if (Step == kLastStep) ShowHealth();
    fighting_ = true;
    LevelGenerator::SetLoopPattern(true);
    StartRoutine(SetUpStage(Step));
    if (IEnemyRace* race = IEnemyRace::current()) {
        race->SetMainBoss(true);
        race->ShowBoss(this);
        inView_ = true;
    }
    OffRevive();
}

void BossController::OnDisable() {
    leave_.End();
    GoneFromView();
    holdingFire_ = false;
    if (fighting_) LevelGenerator::SetLoopPattern(false);
    fighting_ = false;
}

engine::Routine BossController::SetUpStage(int n) {
    if (!skinChanging) skinChanging = gameObject().GetComponent<engine::Animation>();
    if (engine::Animation* skin = skinChanging.Get()) {
        skin->Play(kSkinClip);
        skin->speed = 0;
        skin->SetTime(static_cast<float>(n));
    }
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        EnemyController* part = Steps[i];
        if (!part) continue;
        if (static_cast<int>(i) != n) {
            part->gameObject().SetActive(false);
            continue;
        }
        part->gameObject().SetActive(true);
        leave_ = part->OnDeath.Subscribe([this] { Leave(); });
    }
    EnableGuns(false);
    co_await engine::WaitSeconds{kHoldFire};
    EnableGuns(true);
    if (engine::Animation* idle = Anim.Get()) idle->Play(kIdleClipPrefix + std::to_string(Step));
}

void BossController::EnableGuns(bool enabled) {
    holdingFire_ = !enabled;
    std::vector<EnemyGun*> guns;
    for (EnemyController* part : Steps)
        if (part) part->gameObject().GetComponentsInChildren(guns, true);
    for (EnemyGun* gun : guns) gun->SetEnabled(enabled);
}

void BossController::Move() {
    engine::GameObject* target = Target.Get();
    if (!body_ || isLeaving || !target) return;
    const engine::Vec3 here = transform().position();
    transform().SetPosition({target->transform().position().x + kAhead, here.y, 0});
}

void BossController::AddDamage(const DamageInfo& info) {
    if (Step < kLastStep) return;
    if (engine::GameObject* shield = Shield.Get(); shield && shield->activeInHierarchy()) return;
    if (!gameObject().activeInHierarchy()) return;
    Health -= info.dmg;
    ShowHealth();
    if (Health <= 0) Death();
}

void BossController::RaiseBossLevel() {
    int& level = Progress::game().bossLevel;
    level = std::max(0, std::min(level + 1, kLastStep));
}

void BossController::Leave() {
    if (isLeaving) return;
    fighting_ = false;
    if (Step >= 0 && Step < static_cast<int>(Steps.size()) && Steps[Step]) Steps[Step]->gameObject().SetActive(false);
    LevelGenerator::SetLoopPattern(false);
    RaiseBossLevel();
    StartRoutine(Disable(kLeaveTime));
    isLeaving = true;
    if (IEnemyRace* race = IEnemyRace::current()) race->SetMainBoss(false);
    GoneFromView();
    Audio::PlayAction(Audio::Action::OnZorKillBoss);
    OnRevive();
}

engine::Routine BossController::Disable(float time) {
    while (time > 0) {
        const float dt = engine::GameTime().deltaTime;
        time -= dt;
        const engine::Vec3 p = transform().position();
        transform().SetPosition(p + (engine::Vec3{0, kRise, 0}) * std::clamp(dt, 0.0f, 1.0f));
        co_await engine::WaitFrames{1};
    }
    DropHealthBar();
    gameObject().SetActive(false);
}

void BossController::Death() {
    if (!gameObject().activeInHierarchy() || isLeaving) return;
    if (Step < kLastStep) {
        if (Step < static_cast<int>(Steps.size()) && Steps[Step]) Steps[Step]->Death();
        return;
    }
    fighting_ = false;
    Pool::Animate(Pool::Objects::Flaffy, transform().position());
    if (IEnemyRace* race = IEnemyRace::current()) race->Collect(CollectibleItemType::EnemyCoins, Reward());
    Audio::PlayAction(DestroySound);
    RaiseBossLevel();
    auto& statistics = Progress::statistics();
    statistics.bossesKilled = std::max(statistics.bossesKilled, BossLevel);
    for (int i = 1; i <= statistics.bossesKilled; ++i) GameCenter::Instance().CheckJuggernaut(i);
    Audio::PlayAction(Audio::Action::OnZorKillBoss);
    LevelGenerator::SetLoopPattern(false);
    OnDeath.Raise();
    IEnemyRace* race = IEnemyRace::current();
    if (race) {
        race->SetMainBoss(false);
        GoneFromView();
        race->EndGame();
    }
    OnRevive();
    DropHealthBar();
    gameObject().SetActive(false);
}

float BossController::Strength() const {
    const EnemyController* shown = this;
    if (Step < kLastStep) shown = Step >= 0 && Step < static_cast<int>(Steps.size()) ? Steps[Step] : nullptr;
    if (!shown || shown->maxHealth <= 0) return 0;
    return std::clamp(shown->Health / shown->maxHealth, 0.0f, 1.0f);
}

void BossController::GoneFromView() {
    if (!inView_) return;
    inView_ = false;
    if (IEnemyRace* race = IEnemyRace::current()) race->ShowBoss(nullptr);
}

void BossController::OffRevive() {
    if (IEnemyRace* race = IEnemyRace::current()) race->SetCanRevive(false);
}

void BossController::OnRevive() {
    if (IEnemyRace* race = IEnemyRace::current()) race->SetCanRevive(true);
}
