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
#include "engine/core/singleton.h"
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
        if (T* existing = engine::FindSingleton<T>()) return existing;
        T& created = engine::CreateSingleton<T>("_progress", engine::SingletonLifetime::Process);
        // At once, also when it is made inside a build: the caller reads its records next.
        created.Subscribe();
        created.LoadAllFields();
        if constexpr (requires { created.CheckLoaded(); }) created.CheckLoaded();
        return &created;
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

    // fn(key, text) for every field as the store would hold it, written nowhere.
    template <typename Fn>
    static void ForEachSerialized(Fn&& fn) {
        ForEachStored(*GetInstance(), [&fn](const char* name, auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            fn(Key<Field>(name), engine::xml::Serialize(field));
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
    // text kept under "<key>.corrupt" so that the player's data is never dropped without a copy,
    // and the player told that the file was damaged.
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
                store.NoteUnreadableEntry();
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
        sceneLoaded_ = e.scenes().sceneLoaded.Subscribe([](engine::Scene&, engine::LoadSceneMode) { Save(); });
        paused_ = e.application().onPause.Subscribe([](bool) { Save(); });
        quit_ = e.application().onQuit.Subscribe([] {
            Save();
            engine::Preferences().Flush();
        });
    }

    T& self() { return static_cast<T&>(*this); }

    engine::Subscription sceneLoaded_;
    engine::Subscription paused_;
    engine::Subscription quit_;
};
