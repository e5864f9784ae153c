// The final comic, loaded over the race when the campaign's last boss is down: the boss falls and
// the driver takes the road home. Its button marks it seen, hides it and asks the race for its
// end-of-game screen.
#pragma once

#include "meta/comics/comic_reader.h"

namespace engine {
class GameObject;
}

class FinalComics : public ComicReader {
public:
    static constexpr const char* kSceneName = "FinalComics";
    // The third and fourth come in together.
    static constexpr int kPanels = 5;

    engine::Button* _garageBtn = nullptr;
    // The comic's root, hidden when the player leaves it.
    engine::GameObject* thisComics = nullptr;

    void Start() override;

protected:
    void OnEnd() override;

private:
    engine::Routine Read();
};
