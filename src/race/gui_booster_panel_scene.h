// The booster panel's widgets in the HUD scene, with the revive button and its tutorial.
#pragma once

namespace engine {
class GameObject;
}

class GUIView;

void BuildBoosterPanel(GUIView& view, engine::GameObject* root);
