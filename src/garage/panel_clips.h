// The motions the garage's panels share: an area panel sliding in from the screen's right edge
// ("CustomPanelAnim": its start is the shown pose, its end the hidden one, so opening plays it
// backward), an item's detail panel sliding out from its row ("Move_out_panel": its start is
// tucked in, its end out) and the button looks of buying and wearing.
#pragma once

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace engine {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace engine

inline constexpr const char* kCustomPanelAnim = "CustomPanelAnim";
inline constexpr const char* kMoveOutPanel = "Move_out_panel";
inline constexpr float kCustomPanelAnimLength = 0.3f;
inline constexpr float kMoveOutPanelLength = 0.25f;

// `hiddenOffset`: how far right of its place the panel waits, in canvas units. Real time, so
// panels move while the game is paused.
engine::Animation* AddCustomPanelAnim(engine::GameObject* panel, float hiddenOffset);
// From `tucked` to `out` (local positions), fading in.
engine::Animation* AddMoveOutPanelAnim(engine::GameObject* detail, engine::Vec2 tucked, engine::Vec2 out);

enum class ItemButtonLook { Buy, Equip, Unequip };

// The caption key ("BUY", "EQUIP", "UNEQUIP") and the colour of each look.
const char* ItemButtonKey(ItemButtonLook look);
engine::Color ItemButtonColor(ItemButtonLook look);
// Sets a buy button's child text and image.
void ApplyItemButtonLook(engine::Image* image, engine::Text* text, ItemButtonLook look);

// The gold of "MAXIMUM".
inline constexpr engine::Color kMaximumColor{1, 0.8745098f, 0, 1};
