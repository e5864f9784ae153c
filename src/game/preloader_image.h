// Dresses the loading screen: one picture (a fixed one or one of several at random) and the
// localized "LOADING" caption.
#pragma once

#include "engine/core/component.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PreloaderImage : public engine::Component {
public:
    bool useRandom = false;
    engine::GameObject* customImage = nullptr;
    std::vector<engine::GameObject*> images;
    engine::Text* loadingText = nullptr;

    void OnEnable() override;
    void Start() override;

private:
    static void UseStoredLanguage();
};
