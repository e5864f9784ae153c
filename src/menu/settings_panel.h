// The menu's windows: the settings panel with its settings and credits contents, the language
// panel and the consent window, each hidden, each keeping the focus while it is open.
#pragma once

namespace engine {
class GameObject;
}

class MenuView;

void BuildSettingsPanel(engine::GameObject* canvas, MenuView& view);
void BuildLanguagePanel(engine::GameObject* canvas, MenuView& view);
void BuildConsentWindow(engine::GameObject* canvas, MenuView& view);
