// A scene object: name, tag, layer, active flag, parent and children, a transform and components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Made in the active scene (or the scene being built), at the root or under a parent.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    std::size_t childCount() const { return children_.size(); }
    // The place among the parent's children (or the scene's roots), which is the drawing order
    // of interface objects; a place past the end means the last.
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    // A direct child by name; "a/b" walks down.
    GameObject* FindChild(std::string_view path) const;
    // Any descendant by name, depth first.
    GameObject* FindDescendant(std::string_view name) const;
    // Moves on whenever a name, a child or a component on or below this object changes, so
    // what a look-up by path found here stays good while the version is the same.
    std::uint32_t hierarchyVersion() const { return hierarchyVersion_; }

    Scene* scene() const { return scene_; }
    bool isDestroyPending() const { return destroyPending_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if constexpr (KindTagged<T>) {
                if (T* t = KindCast<T>(c.get()); t && !c->destroyPending_) return t;
            } else {
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
            }
        }
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Delivered to every live component of this object, then of each parent in turn.
    void SendMessageUpwards(MessageId id, const MessageArg& arg = {});
    void SendMessage(MessageId id, const MessageArg& arg = {});

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void AssignScene(Scene* scene);
    // On this object and every parent up to the root.
    void HierarchyChanged();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    std::uint32_t hierarchyVersion_ = 0;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deferred to the end of the frame; the object and its children go together.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object into the scene that lives across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Look-ups over every loaded scene (active objects only unless told otherwise).
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out);
// Every root of every loaded scene, in load order (the persistent scene's last).
void AllRoots(std::vector<GameObject*>& out);

// The first T in the loaded scenes, searched root by root, inactive objects too; null when none.
// A walk over every object: for finding something once, never per frame.
template <typename T>
T* FindObjectOfType() {
    std::vector<GameObject*> roots;
    AllRoots(roots);
    for (GameObject* root : roots)
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace engine
