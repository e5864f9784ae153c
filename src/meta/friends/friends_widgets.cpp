/*
 * Builds the scrolling list the friends panels share and the rows inside it. BuildList nests a
 * content rect in a masked viewport, wires the scroll and its handle fader, and returns that
 * content, to which Row adds children. PlaceRow keeps positions and content height in step, both
 * when a row is made and when rows move up after a removal, so callers must pass the current row
 * count.
 */
#include "meta/friends/friends_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "garage/windows/window_widgets.h"
#include "meta/friends/handle_fade.h"
#include "ui/palette.h"

namespace friends_widgets {

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr Vec2 kLeft{0, 0.5f};
constexpr float kHandleWidth = 8;

}  // namespace

ListParts BuildList(GameObject* parent, float left, float bottom, float right, float top, float captionSize,
                    float captionMargin) {
    GameObject* frame = engine::CreateRect(parent, "List");
    engine::RectOf(*frame).Stretch(left, bottom, right, top);
    engine::Image* well = engine::CreateImage(frame, "Well", "", "", {0.5f, 0.5f}, {}, {10, 10}, {0, 0, 0, 0.08f});
    engine::RectOf(well->gameObject()).Stretch();

    GameObject* view = engine::CreateRect(frame, "Viewport");
    // The right inset is 8 + 8 = 16 units, leaving a strip beside the rows where the handle stands
    // outside the mask.
    engine::RectOf(*view).Stretch(4, 4, kHandleWidth + 8, 4);
    // Fully transparent, but it gives the viewport a graphic for drags to land on, since the rows'
    // backs are not raycast targets.
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = engine::CreateRect(view, "Content", {0.5f, 1}, {}, {10, 0});
    engine::RectTransform& rect = engine::RectOf(*content);
    // Anchored across the top edge with a zero width delta, the content is as wide as the
    // viewport; its pivot is at the top, so added height extends downward.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
    scroll->content = &rect;

    engine::Image* handle = engine::CreateImage(frame, "ScrollHandle", "", "", {1, 0.5f}, {-kHandleWidth, 0},
                                                {kHandleWidth, 80}, kInk);
    handle->raycastTarget = false;
    auto* fade = view->AddComponent<HandleFade>();
    fade->scroll = scroll;
    fade->handle = handle;

    ListParts parts;
    parts.content = &rect;
    parts.emptyCaption = window_widgets::Paragraph(frame, "EmptyCaption", "", captionSize, {}, {10, 10});
    engine::RectOf(parts.emptyCaption->gameObject()).Stretch(captionMargin, 12, captionMargin, 12);
    return parts;
}

void PlaceRow(GameObject* row, std::size_t index, std::size_t count) {
    engine::RectTransform& rect = engine::RectOf(*row);
    // Counts down from the content's top to the row's centre. With a pitch of 64 + 6 = 70, row 0
    // sits at -32 and row 2 at -172, and three rows make the content 210 high, the gap below the
    // last one included.
    rect.SetAnchoredPosition({0, -(kRowHeight + kRowGap) * static_cast<float>(index) - kRowHeight / 2});
    if (GameObject* content = row->parent())
        engine::RectOf(*content).sizeDelta.y = (kRowHeight + kRowGap) * static_cast<float>(count);
}

GameObject* Row(engine::RectTransform* content, std::size_t index) {
    // Named by its place, as list items are.
    GameObject* row = engine::CreateRect(&content->gameObject(), std::to_string(index + 1));
    engine::RectTransform& rect = engine::RectOf(*row);
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, kRowHeight};
    // The count assumes rows are added in ascending order; adding an earlier index later would
    // shrink the content until PlaceRow gets the full count.
    PlaceRow(row, index, index + 1);
    engine::Image* back = engine::CreateImage(row, "Back", "", "", {0.5f, 0.5f}, {}, {10, 10}, {1, 1, 1, 0.55f});
    engine::RectOf(back->gameObject()).Stretch();
    back->raycastTarget = false;
    return row;
}

engine::Toggle* TickRow(GameObject* row, std::string_view name, std::string_view note) {
    engine::Image* box = engine::CreateImage(row, "Tick", "Interface", "toggle_box", kLeft, {40, 0}, {48, 48});
    auto* toggle = box->gameObject().AddComponent<engine::Toggle>();
    toggle->targetGraphic = box;
    engine::Image* check = engine::CreateImage(&box->gameObject(), "Check", "Interface", "toggle_check", {0.5f, 0.5f},
                                               {}, {40, 40});
    check->raycastTarget = false;
    toggle->graphic = check;
    toggle->SetIsOn(false, false);
    engine::Text* label = engine::CreateText(row, "Name", name, 28, kLeft, {0, 0}, {10, 10}, kInk);
    // Clears both neighbours: the tick box, 48 wide around 40, ends at 64, and the note, 310 wide
    // around -165, begins 320 in from the right edge.
    engine::RectOf(label->gameObject()).Stretch(80, 4, 330, 4);
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = 18;
    engine::Text* right = engine::CreateText(row, "Note", note, 24, {1, 0.5f}, {-165, 0}, {310, kRowHeight - 8}, kInk);
    right->alignment = engine::TextAnchor::MiddleRight;
    right->wrap = false;
    right->bestFit = true;
    right->minFontSize = 14;
    return toggle;
}

}  // namespace friends_widgets
