// The credits: the maker on top, each role's caption in blue with its people under it, the
// maker's web address at the end; one text per line in a column that scrolls.
#pragma once

namespace engine {
class GameObject;
}

class MenuView;

// The column, its top at the top of `viewport`; returns it.
engine::GameObject* BuildCreditsText(engine::GameObject* viewport, MenuView& view);
