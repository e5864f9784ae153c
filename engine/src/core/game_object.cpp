/*
 * Keeps the tree of game objects and the look-ups over it. An object is owned by its parent's
 * child list or, without a parent, by its scene's root list, so a move takes the owning pointer
 * out of one list and puts it into another. The active state is stored on each object and pushed
 * down the tree when it changes, waking or silencing components through the engine. Changes to
 * names, children and components raise a version on the object or its parent and on the ancestors
 * above, which tells holders of looked-up pointers to look again.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {
namespace {

// The caller receives ownership: dropping the result frees the object. Null means the list doesn't
// hold it.
std::unique_ptr<GameObject> TakeOut(std::vector<std::unique_ptr<GameObject>>& list, GameObject* object) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

// Goes depth first, and a true from visit ends the whole walk. An inactive or dying object hides
// its subtree.
template <typename Visit>
bool VisitActive(GameObject* object, Visit& visit) {
    if (!object->activeInHierarchy() || object->isDestroyPending()) return false;
    if (visit(object)) return true;
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (VisitActive(object->child(i), visit)) return true;
    return false;
}

template <typename Visit>
void VisitAllScenes(Visit&& visit) {
    SceneManager& scenes = Engine::Get().scenes();
    auto walkScene = [&](Scene* scene) {
        if (!scene) return false;
        for (std::size_t i = 0; i < scene->rootCount(); ++i)
            if (VisitActive(scene->root(i), visit)) return true;
        return false;
    };
    for (std::size_t i = 0; i < scenes.loadedCount(); ++i)
        if (walkScene(scenes.loaded(i))) return;
    // Visited last, so a match in a loaded scene wins over one in the persistent scene.
    walkScene(scenes.persistentScene());
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children and components go first so that nothing outlives its owner.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Get();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    if (parent) {
        object->parent_ = parent;
        object->scene_ = parent->scene_;
        // Taken from the parent, so components attached under an inactive parent are not woken.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        parent->HierarchyChanged();
    } else {
        Scene* scene = engine.scenes().TargetScene();
        object->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    HierarchyChanged();
    // Must come last: outside a build this may run Awake at once, which needs the owner set and
    // the component in the list.
    Engine::Get().RegisterComponent(raw);
}

void GameObject::SetName(std::string name) {
    name_ = std::move(name);
    HierarchyChanged();
}

// Ancestors count too, because their paths run through this object: a rename three levels down
// must reach a binding held for the root.
void GameObject::HierarchyChanged() {
    for (GameObject* o = this; o; o = o->parent_) ++o->hierarchyVersion_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // If the combined state stays the same here, nothing below can change, so the subtree is
    // skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::Get();
    // Index loops: callbacks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            engine.ActivateComponent(c);
        } else {
            engine.DeactivateComponent(c);
            // Routines stop when the object goes inactive; Component::SetEnabled makes no such
            // call.
            engine.routines().StopAll(c);
        }
        // A callback may have flipped the object back; the later call has done the rest.
        if (activeInHierarchy_ != now) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A loop in the parent chain would cut the subtree off from its scene and make walks up the
    // tree endless.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("\"{}\" can't become a child of its own descendant", name_);
            return;
        }
    }
    // Read before the move, while the old parent still determines the world position.
    const Vec3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    std::unique_ptr<GameObject> owned = parent_ ? TakeOut(parent_->children_, this) : TakeOut(scene_->roots_, this);
    if (!owned) return;
    if (parent_) parent_->HierarchyChanged();
    parent_ = parent;
    transform_.Changed();
    // An object that loses its parent becomes a root of the scene it is already in.
    Scene* newScene = parent ? parent->scene_ : scene_;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        newScene->roots_.push_back(std::move(owned));
    AssignScene(newScene);
    if (parent_) parent_->HierarchyChanged();
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    // Comes last because it can run callbacks, which should find the object in its new place.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

std::size_t GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = siblingIndex();
    // An index past the end means the last place: 10 in a list of three becomes 2.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index applies to the list without the object, so it lands exactly there: moving A to 2
    // in A, B, C gives B, C, A.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
    if (parent_) parent_->HierarchyChanged();
}

void GameObject::AssignScene(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->AssignScene(scene);
}

// Follows names separated by slashes: "Arm/Hand" takes the child Arm, then its child Hand. An
// empty path gives the object itself. If siblings share a name only the first is followed, with no
// return to try the next. Inactive objects are found too.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& c : current->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

// Searches each child's subtree before its next sibling, so a deep match under the first child
// beats a direct second child.
GameObject* GameObject::FindDescendant(std::string_view name) const {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameObject* found = c->FindDescendant(name)) return found;
    }
    return nullptr;
}

void GameObject::SendMessage(MessageId id, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    // By index, because a receiver may add components and move the list's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_ && !c->destroyPending_) c->OnMessage(id, arg);
    }
}

void GameObject::SendMessageUpwards(MessageId id, const MessageArg& arg) {
    // A receiver may destroy the object; it still lives until the frame ends.
    for (GameObject* o = this; o; o = o->parent_) o->SendMessage(id, arg);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent()) object = object->parent();
    Engine::Get().scenes().MoveToPersistent(object);
}

// Meets only active objects, so one that is switched off is not found and the result may be null.
GameObject* Find(std::string_view name) {
    GameObject* found = nullptr;
    VisitAllScenes([&](GameObject* o) {
        if (o->name() != name) return false;
        found = o;
        return true;
    });
    return found;
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    VisitAllScenes([&](GameObject* o) {
        if (o->tag() != tag) return false;
        found = o;
        return true;
    });
    return found;
}

// Includes inactive roots, unlike Find, and appends to the list without clearing it.
void AllRoots(std::vector<GameObject*>& out) {
    SceneManager& scenes = Engine::Get().scenes();
    auto add = [&](const Scene* scene) {
        if (!scene) return;
        for (std::size_t i = 0; i < scene->rootCount(); ++i) out.push_back(scene->root(i));
    };
    for (std::size_t i = 0; i < scenes.loadedCount(); ++i) add(scenes.loaded(i));
    add(scenes.persistentScene());
}

void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& out) {
    VisitAllScenes([&](GameObject* o) {
        if (o->tag() == tag) out.push_back(o);
        // False keeps the walk going, so all active matches are collected.
        return false;
    });
}

}  // namespace engine
