/*
 * Keeps the free shadows on a stack held by a singleton with scene lifetime. Init only fills it in
 * advance: Pop makes another when the stack is empty, so the count is no limit. A popped shadow is
 * not tracked here and comes back only through Push.
 */
#include "combat/shared/shadow_pool.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

ShadowPool* ShadowPool::current() { return engine::FindSingleton<ShadowPool>(); }

bool ShadowPool::IsInited() {
    const ShadowPool* pool = current();
    return pool && pool->inited;
}

void ShadowPool::Init(int count) {
    ShadowPool& pool = engine::FindOrCreateSingleton<ShadowPool>("_shadowPool", engine::SingletonLifetime::Scene);
    pool.stack.reserve(pool.stack.size() + static_cast<std::size_t>(count) + 16);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* shadow = pool.Make();
        if (!shadow) break;
        pool.stack.push_back(shadow);
    }
    // Set even when Make failed and the loop stopped early, so inited promises a pool but not a
    // shadow: Pop can still return null.
    pool.inited = true;
}

engine::GameObject* ShadowPool::Make() {
    engine::Engine& engine = engine::Engine::Get();
    if (!engine.templates().Has(instanceObject)) {
        engine::Log::Error("Error loading {}", instanceObject);
        return nullptr;
    }
    engine.BeginBuild();
    engine::GameObject* shadow = engine.templates().Instantiate(instanceObject, &gameObject());
    if (shadow) shadow->SetActive(false);
    engine.EndBuild();
    return shadow;
}

engine::GameObject* ShadowPool::Pop() {
    ShadowPool* bound = engine::FindSingleton<ShadowPool>();
    if (!bound) return nullptr;
    ShadowPool& pool = *bound;
    if (pool.stack.empty()) {
        engine::GameObject* shadow = pool.Make();
        if (!shadow) return nullptr;
        pool.stack.push_back(shadow);
    }
    engine::GameObject* shadow = pool.stack.back();
    pool.stack.pop_back();
    return shadow;
}

void ShadowPool::Push(engine::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    // With the pool already gone, the shadow is merely left inactive.
    if (ShadowPool* pool = engine::FindSingleton<ShadowPool>()) pool->stack.push_back(go);
}
