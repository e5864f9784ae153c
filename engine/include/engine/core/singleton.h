// The one way the game's managers are kept: by the running engine (Singletons), so a new engine
// starts without any. A manager is made on first use on a scene object of its own, kept across
// scene loads (Process) or gone with its scene (Scene); a scene's controller binds itself while
// it is enabled; a plain object with no scene object is owned outright.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class SingletonLifetime { Scene, Process };

// The bound T while it lives; null when there is none.
template <typename T>
T* FindSingleton() {
    return Engine::Get().singletons().Find<T>();
}

template <typename T>
void BindSingleton(T* component) {
    Engine::Get().singletons().Bind(component);
}

// A manager that may come with its scene binds itself as it wakes, unless one is bound already.
template <typename T>
void BindSingletonIfNone(T* component) {
    Singletons& singletons = Engine::Get().singletons();
    if (!singletons.Find<T>()) singletons.Bind(component);
}

// Forgets `component` if it is the bound one.
template <typename T>
void UnbindSingleton(const T* component) {
    if (Engine::Exists()) Engine::Get().singletons().Unbind(component);
}

// A new scene object `objectName` carrying a new T, bound at once: also inside a build, where it
// wakes only when the build ends, it is found from now on.
template <typename T>
T& CreateSingleton(std::string_view objectName, SingletonLifetime lifetime) {
    GameObject* object = GameObject::Create(std::string(objectName));
    if (lifetime == SingletonLifetime::Process) DontDestroyOnLoad(object);
    T* created = object->AddComponent<T>();
    Engine::Get().singletons().Bind(created);
    return *created;
}

// The bound T, else a new one (CreateSingleton).
template <typename T>
T& FindOrCreateSingleton(std::string_view objectName, SingletonLifetime lifetime) {
    if (T* bound = FindSingleton<T>()) return *bound;
    return CreateSingleton<T>(objectName, lifetime);
}

// A plain object owned by the running engine, made on first use (by `make()`, which returns a
// std::unique_ptr<T>, when it needs more than its default constructor).
template <typename T>
T& OwnedSingleton() {
    return Engine::Get().singletons().Owned<T>([] { return std::make_unique<T>(); });
}
template <typename T, typename Make>
T& OwnedSingleton(Make&& make) {
    return Engine::Get().singletons().Owned<T>(std::forward<Make>(make));
}

template <typename T>
void DropOwnedSingleton() {
    Engine::Get().singletons().Drop<T>();
}

}  // namespace engine
