// A loaded scene: its name, build index and root objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Owns a scene's root objects; outsiders can read the list but not change it, while the three
// friend classes reach it directly.
class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    std::size_t rootCount() const { return roots_.size(); }
    // Unchecked: i must be below rootCount(), and the scene keeps ownership.
    GameObject* root(std::size_t i) const { return roots_[i].get(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
