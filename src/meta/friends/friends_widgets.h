// The pieces the friends panels are built from: a list that scrolls vertically with its fading
// handle and its empty caption, and one friend's row.
#pragma once

#include "engine/core/vector.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace friends_widgets {

inline constexpr float kRowHeight = 64;
inline constexpr float kRowGap = 6;

struct ListParts {
    engine::RectTransform* content = nullptr;
    engine::Text* emptyCaption = nullptr;
};

// A list filling `parent` inside the margins (left, bottom, right, top), with the caption in its
// middle that says why it is empty, `captionMargin` in from the list's sides.
ListParts BuildList(engine::GameObject* parent, float left, float bottom, float right, float top, float captionSize,
                    float captionMargin);

// Row `index` of a list's content, as wide as the list, the top one first; the content grows to
// hold it.
engine::GameObject* Row(engine::RectTransform* content, std::size_t index);
// Moves a row to place `index` (after rows above it went) and sizes the content to `count` rows.
void PlaceRow(engine::GameObject* row, std::size_t index, std::size_t count);

// A row with a tick box, the name and a note at its right.
engine::Toggle* TickRow(engine::GameObject* row, std::string_view name, std::string_view note);

}  // namespace friends_widgets
