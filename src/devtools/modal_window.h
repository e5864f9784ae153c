// Windows of buttons by integer id, one active at a time: showing a window while another is up
// queues that one behind it, and hiding the active window brings back the one queued last. Each
// window also has a close button. Drawn with Dear ImGui in the middle of the screen.
#pragma once

#include "devtools/button_info.h"
#include "engine/core/component.h"

#include <string>
#include <string_view>
#include <vector>

class ModalWindow : public engine::Component {
public:
    static constexpr int kDefaultLinesCount = 2;

    struct Window {
        int id = 0;
        std::string title;
        std::vector<ButtonInfo> buttons;
        int linesCount = kDefaultLinesCount;  // buttons per line
    };

    // The run's modal windows, kept on the debug panel's object; null before the panel exists.
    static ModalWindow* instance();

    // A new window, shown at once; returns its id.
    int Show(std::string_view title, std::vector<ButtonInfo> buttons);
    void Show(int id, bool visible);
    bool HasWindow(int id) const;
    void SetDialogLinesCount(int id, int n);
    // Forgets the window (shown or queued); its id is never given again.
    void Remove(int id);

    // The window on screen, or null.
    const Window* active() const;
    // Presses button `index` of the active window, as a click does.
    void Press(std::size_t index);
    // The active window's close button.
    void Close();

    // Dear ImGui calls for the active window; only from the developer overlay.
    void Draw();

    void Awake() override;
    void OnDestroy() override;

private:
    Window* Find(int id);

    std::vector<Window> windows_;
    // Ids of windows shown before the active one, the last shown last.
    std::vector<int> queue_;
    int active_ = 0;
    int lastId_ = 0;
    // The window drawn last frame: a newly shown one takes the keyboard focus.
    int drawnId_ = 0;
};
