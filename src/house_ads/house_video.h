// The house promotion that the local ad network plays as its rewarded video: four short shots of
// the game's vehicles crossing its locations, then the logo. It runs on real time, so a paused
// race does not stop it; from the skip time on it may be skipped (no reward), at its end it pays.
#pragma once

#include "engine/core/component.h"
#include "services/house_ad_network.h"

#include <array>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class HouseVideo : public engine::Component {
public:
    static constexpr const char* kObjectName = HouseAdNetwork::kVideoObject;
    static constexpr std::size_t kShots = 4;

    struct Shot {
        engine::GameObject* root = nullptr;
        engine::RectTransform* far = nullptr;
        engine::RectTransform* near = nullptr;
        engine::RectTransform* vehicle = nullptr;
        std::array<engine::Transform*, 2> wheels{};
    };

    // Filled by the scene's builder.
    std::array<Shot, kShots> shots;
    engine::GameObject* logo = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Text* skipLabel = nullptr;
    engine::RectTransform* progressFill = nullptr;
    engine::FocusScope* focus = nullptr;
    float length = 12;
    float skipAfter = 5;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Skipped before the end: closed without reward; ignored before the skip time.
    void Skip();
    float elapsed() const { return elapsed_; }

private:
    void Close(bool earned);
    void ShowShot(std::size_t shot);
    void UpdateSkip();

    float elapsed_ = 0;
    std::size_t shownShot_ = kShots;
    int shownCountdown_ = -1;
    bool closed_ = false;
};
