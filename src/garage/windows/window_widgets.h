// The pieces the windows opened on top of other screens are built from: modal panels that take
// every press from the screen below, cream cards, labels in ink, round icon buttons, and the
// keyboard and gamepad focus of each panel.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/ui/text.h"
#include "ui/palette.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Image;
class Selectable;
}  // namespace engine

namespace window_widgets {

inline constexpr engine::Color kGo{0.44f, 0.75f, 0.23f, 1};
inline constexpr engine::Color kGold{0.97f, 0.72f, 0.2f, 1};
inline constexpr engine::Color kPaper{0.94f, 0.94f, 0.94f, 1};
inline constexpr engine::Color kVideo{0.27f, 0.63f, 0.88f, 1};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};

// A sprite of the HUD collection that takes no presses and keeps its shape.
engine::Image* Picture(engine::GameObject* parent, std::string name, std::string_view sprite, engine::Vec2 position,
                       engine::Vec2 size);
engine::Text* Label(engine::GameObject* parent, std::string name, std::string_view text, float size,
                    engine::Vec2 position, engine::Vec2 box, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    engine::Color color = kInk);
// Wrapped to its box, for sentences.
engine::Text* Paragraph(engine::GameObject* parent, std::string name, std::string_view text, float size,
                        engine::Vec2 position, engine::Vec2 box);
// A sliced cream panel of `size`, centred on its parent.
engine::Image* Card(engine::GameObject* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                    engine::Color tint = engine::Color::White());
// A hidden holder that fills the screen with a dim taking every press, and a panel of `size` on
// it that pops in whenever it is shown. Returns the panel; the holder is its parent.
engine::GameObject* ModalPanel(engine::GameObject* parent, std::string name, engine::Vec2 size);
engine::Button* TextButton(engine::GameObject* parent, std::string name, std::string_view label, float fontSize,
                           engine::Vec2 position, engine::Vec2 size, engine::Color color);
// The round close button for a panel's top-right corner.
engine::Button* CloseButton(engine::GameObject* panel, engine::Vec2 panelSize);
// Focus stays inside `root` while it is the top-most scope, starting on `first`; Escape and the
// pad's B raise the scope's onCancel.
engine::FocusScope* Focus(engine::GameObject* root, engine::Selectable* first, int order);

}  // namespace window_widgets
