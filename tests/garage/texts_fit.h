// Every text below an interface object against its box, drawn at its own size (or, for a text
// that shrinks to fit, at the smallest size it may take), with the default font.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

inline void ExpectTextsFit(const engine::GameObject& root, engine::RenderBackend& backend, const std::string& state) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren(texts, true);
    ASSERT_FALSE(texts.empty()) << state;
    const auto& font = engine::Engine::Get().render().fonts().Default();
    for (engine::Text* text : texts) {
        if (text->text().empty()) continue;
        const engine::Rect box = engine::RectOf(text->gameObject()).rect();
        const int size = static_cast<int>(std::lround(text->bestFit ? text->minFontSize : text->fontSize));
        const int wrap = text->wrap ? static_cast<int>(std::lround(box.width)) : 0;
        const engine::TextureId texture = backend.RenderText(text->text(), font, size, wrap);
        ASSERT_NE(texture, 0u) << text->text();
        const engine::TextureSize drawn = backend.SizeOf(texture);
        backend.DestroyTexture(texture);
        const std::string where = state + ": \"" + text->text() + "\" in " + text->gameObject().name();
        EXPECT_LE(drawn.width, box.width + 0.5f) << where;
        EXPECT_LE(drawn.height, box.height + 0.5f) << where;
    }
}
