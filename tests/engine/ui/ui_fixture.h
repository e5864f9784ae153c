// A 1280x720 screen with an overlay canvas at the same reference size (one canvas unit = one pixel),
// and a mouse the test moves and presses.
#pragma once

#include "../engine_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

class UiTest : public EngineTest {
protected:
    UiTest() {
        engine().application().screenWidth = 1280;
        engine().application().screenHeight = 720;
        canvas = engine::CreateCanvas("Canvas", {1280, 720});
        root = &canvas->gameObject();
    }

    // Screen pixels from the bottom-left; the canvas origin is the screen centre.
    void MouseAt(engine::Vec2 canvasPoint, bool down) {
        engine().input().SetMousePosition({canvasPoint.x + 640, canvasPoint.y + 360});
        engine().input().SetMouseButton(0, down);
        Frames(1);
    }

    engine::Canvas* canvas;
    engine::GameObject* root;
};
