// The controls of a developer test scene: a title and a read-out along the top, and rows of
// buttons along the bottom that the keys and the pad reach, ending with the scene changer's.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TestScenePanel {
public:
    // A canvas "TestPanel" titled with the scene's name.
    explicit TestScenePanel(std::string_view scene);

    // `press` may be empty: the button's own components answer it.
    engine::Button* Button(std::string name, std::string_view caption, std::function<void()> press);
    // Shows "caption: on" or "caption: off" and reports each change.
    engine::Button* Switch(std::string name, std::string_view caption, bool on, std::function<void(bool)> changed);
    // The line under the title that the scene keeps up to date.
    engine::Text& readout() { return *readout_; }
    // Adds the scene changer's buttons and the test scenes' game manager, then hands the focus to
    // the first button; Escape is back.
    void Finish();

private:
    engine::GameObject* root_ = nullptr;
    engine::Text* readout_ = nullptr;
    std::vector<engine::Button*> buttons_;
};
