// Turns a component of record fields into a persistent process-wide singleton: each field is one
// entry of the preference store, keyed "<type name>+<field name>", holding the field as XML.
//
// The subclass lists its stored fields once, in declaration order, for ProgressBase (a friend):
//     template <class V> void VisitStored(V& v) { v("p_game", p_game); v("p_cars", p_cars); ... }
// A field is a record (with kTypeName) or a std::vector of records, whose key type is
// the element's type name followed by "[]".
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/prefs/preferences.h"
#include "engine/xml/xml.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <typename T>
class ProgressBase : public engine::Component {
public:
    // The singleton; made, kept across scene loads and loaded from the store on first use.
    static T* GetInstance() {
        if (T* existing = instance_.Get()) return existing;
        engine::GameObject* object = engine::GameObject::Create("_progress");
        engine::DontDestroyOnLoad(object);
        T* created = object->template AddComponent<T>();
        instance_ = created;
        created->Subscribe();
        created->LoadAllFields();
        return created;
    }

    // Every field, as one all-or-nothing write.
    static void Save() {
        T* self = GetInstance();
        engine::PreferenceStore::Batch batch(engine::Preferences());
        ForEachStored(*self, [](const char* name, auto& field) { SaveOne(name, field); });
    }

    // Every field whose declared type is exactly Field (std::vector<R> for an array of R).
    template <typename Field>
    static void Save() {
        T* self = GetInstance();
        engine::PreferenceStore::Batch batch(engine::Preferences());
        ForEachStored(*self, [](const char* name, auto& field) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Field>) SaveOne(name, field);
        });
    }

    // The stored type name of a field type: "Progress+Game", "Progress+CarUpgrades[]".
    template <typename Field>
    static std::string StoredTypeName() {
        if constexpr (engine::xml::kIsArray<Field>)
            return StoredTypeName<typename Field::value_type>() + "[]";
        else
            return std::string(Field::kTypeName);
    }

    template <typename Field>
    static std::string Key(std::string_view fieldName) {
        return StoredTypeName<Field>() + "+" + std::string(fieldName);
    }

protected:
    static T* instance() { return GetInstance(); }

    // One field by name; a name that matches no field saves nothing.
    void SaveField(std::string_view fieldName) {
        engine::PreferenceStore::Batch batch(engine::Preferences());
        ForEachStored(self(), [fieldName](const char* name, auto& field) {
            if (fieldName == name) SaveOne(name, field);
        });
    }

    // Every field fresh; an array keeps its length with every element fresh.
    void ClearAllFields() {
        ForEachStored(self(), [](const char*, auto& field) { field = Fresh(field); });
    }

    // Subclasses that override OnDestroy call this one too.
    void OnDestroy() override { Unsubscribe(); }

private:
    // fn(name, field) for every stored field, in declaration order.
    template <typename Fn>
    static void ForEachStored(T& self, Fn&& fn) {
        self.VisitStored(fn);
    }

    template <typename Field>
    static Field Fresh(const Field& current) {
        if constexpr (engine::xml::kIsArray<Field>)
            return Field(current.size());
        else
            return Field{};
    }

    template <typename Field>
    static void SaveOne(const char* name, const Field& field) {
        engine::Preferences().SetString(Key<Field>(name), engine::xml::Serialize(field));
    }

    // A missing entry keeps the default the constructor made; an unreadable one too, with its
    // text kept under "<key>.corrupt" so that the player's data is never dropped without a copy.
    void LoadAllFields() {
        engine::PreferenceStore& store = engine::Preferences();
        ForEachStored(self(), [&store](const char* name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            const std::string key = Key<Field>(name);
            std::optional<std::string> text = store.GetString(key);
            if (!text) return;
            Field stored{};
            std::string error;
            if (!engine::xml::Deserialize(*text, stored, &error)) {
                engine::Log::Warning("Progress: the stored entry \"{}\" cannot be read ({}); it takes its default, "
                                     "and the stored text is kept under \"{}.corrupt\"",
                                     key, error, key);
                store.SetString(key + ".corrupt", *text);
                return;
            }
            if constexpr (engine::xml::kIsArray<Field>) {
                // Stored elements replace the defaults position by position; never shorter than made.
                stored.resize(std::max(stored.size(), field.size()));
            }
            field = std::move(stored);
        });
    }

    void Subscribe() {
        engine::Engine& e = engine::Engine::Get();
        sceneLoadedToken_ = e.scenes().sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { Save(); });
        pauseToken_ = e.application().onPause.Add([](bool) { Save(); });
        quitToken_ = e.application().onQuit.Add([] {
            Save();
            engine::Preferences().Flush();
        });
        subscribed_ = true;
    }

    void Unsubscribe() {
        if (!subscribed_ || !engine::Engine::Exists()) return;
        engine::Engine& e = engine::Engine::Get();
        e.scenes().sceneLoaded.Remove(sceneLoadedToken_);
        e.application().onPause.Remove(pauseToken_);
        e.application().onQuit.Remove(quitToken_);
        subscribed_ = false;
    }

    T& self() { return static_cast<T&>(*this); }

    static inline engine::Ref<T> instance_;
    engine::EventToken sceneLoadedToken_ = 0;
    engine::EventToken pauseToken_ = 0;
    engine::EventToken quitToken_ = 0;
    bool subscribed_ = false;
};
