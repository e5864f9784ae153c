// The subscribe panel: a one-time coin prize for each of the game's three social pages, paid when
// the player opens the page from it. A component any screen can host (the menu's settings):
// `BuildSubscribePanel` makes it with its panel and show button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Text;
}  // namespace engine

class SubscribeController : public engine::Component {
public:
    enum Page { YouTube = 0, FaceBook = 1, Instagram = 2 };
    static constexpr std::size_t kPages = 3;
    static constexpr float kCheckDelay = 1.5f;

    // Authored prizes, in coins.
    int PrizeYouTube = 500;
    int PrizeFaceBook = 500;
    int PrizeInstagram = 500;
    // The pages' addresses, in the order of Page.
    std::array<std::string, kPages> urls{"https://video.dustrun.example/channel", "https://social.dustrun.example/dustrun",
                                         "https://photos.dustrun.example/dustrun"};

    // Filled by the panel's builder.
    engine::GameObject* panel = nullptr;
    engine::Button* showButton = nullptr;
    engine::Button* closeButton = nullptr;
    std::array<engine::Button*, kPages> pageButtons{};
    std::array<engine::GameObject*, kPages> checkMarks{};
    std::array<engine::Text*, kPages> prizeTexts{};
    engine::FocusScope* focus = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    // Pays the page's prize the first time, opens its page, shows its check mark after 1.5 s.
    void OnPage(Page page);
    void ShowPanel(bool show);
    int Prize(Page page) const;
    static bool IsPaid(Page page);

private:
    engine::Routine ShowCheckMark(Page page);

    std::vector<engine::Subscription> bindings_;
};
