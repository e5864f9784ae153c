// The upgrades area's widgets: the upgrades panel (five rows of icon, name, description, stars,
// price and buy button, each with a detail panel beside the panel) and the premium vehicle's
// read-only panel (five rows of icon, figure and stars). Every button goes to the controller.
#pragma once

#include "engine/core/component.h"
#include "garage/i_upgrades_view.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UpgradesView : public engine::Component, public IUpgradesView {
public:
    static constexpr int kStars = 5;
    static constexpr const char* kIcons = "Garage";
    static constexpr const char* kStarGold = "star_gold";
    static constexpr const char* kStarEmpty = "star_empty";

    struct Detail {
        engine::GameObject* panel = nullptr;
        engine::Animation* anim = nullptr;
        engine::Text* text = nullptr;
    };

    // The price column of a row: the price with its coin above the buy button; at the top level
    // "MAXIMUM" on a dark plate in the button's place, where its gold reads on the cream panel.
    static constexpr float kCoinRoom = 30;
    static constexpr float kPriceRoom = 24;
    static constexpr float kButtonRoom = 38;
    static constexpr float kPriceFontSize = 20;
    static constexpr float kMaximumFontSize = 15;

    // One slot of the upgrades panel.
    struct Row {
        engine::Button* showBtn = nullptr;
        engine::Button* buyBtn = nullptr;
        engine::Image* buyImage = nullptr;
        engine::Text* buyText = nullptr;
        engine::Text* priceText = nullptr;
        engine::GameObject* coin = nullptr;
        engine::GameObject* maxPlate = nullptr;
        std::array<engine::Image*, kStars> stars{};
    };

    // One slot of the premium vehicle's panel.
    struct FixedRow {
        engine::Button* showBtn = nullptr;
        engine::Text* valueText = nullptr;
        std::array<engine::Image*, kStars> stars{};
    };

    struct Panel {
        engine::GameObject* object = nullptr;
        engine::Animation* anim = nullptr;
        std::array<Detail, UpgradesModel::kItems> details;
        bool closing = false;
        // The slot whose detail panel is out, -1 for none.
        int open = -1;
    };

    // A fixed text and its key: captions take the language of the moment the area is wired and
    // each time a panel opens, since the garage chooses it after its scene is built.
    struct Caption {
        engine::Text* text = nullptr;
        const char* key = "";
    };

    // Filled by the area's builder; all below this object. Rows in slot order.
    Panel upgrades;
    std::array<Row, UpgradesModel::kItems> rows;
    Panel superCar;
    std::array<FixedRow, UpgradesModel::kItems> superCarRows;
    std::vector<Caption> captions;

    void Init(IUpgradesController& controller) override;
    void SetUpgradesPanel(bool enable) override;
    void SetGunPrice(int price) override;
    void SetArmorPrice(int price) override;
    void SetLauncherPrice(int price) override;
    void SetRechargerPrice(int price) override;
    void SetRamPrice(int price) override;
    void SetMaxPrice(UpgradesModel::UpgType type) override;
    void SetGunProgress(int level) override;
    void SetArmorProgress(int level) override;
    void SetLauncherProgress(int level) override;
    void SetRechargerProgress(int level) override;
    void SetRamProgress(int level) override;
    void ShowItem(int index, bool disable) override;
    bool IsAnimPlaying() const override;
    void SetSuperCarUpgradesPanel(bool enable) override;
    void ShowSuperCarItem(int index, bool disable) override;
    void HideItem(int index) override;
    void SetItemDetail(int index, std::string_view text) override;
    void SetSuperCarItem(int index, std::string_view value, int stars, std::string_view detail) override;

    void ApplyCaptions();

private:
    void Wire();
    void SetPanel(Panel& panel, bool enable);
    void PanelFinished(Panel& panel, const std::string& clip);
    void ShowDetail(Panel& panel, int index, bool disable);
    void SetPrice(int slot, int price);
    void PriceAsMaximum(Row& row, bool maximum);

    IUpgradesController* controller_ = nullptr;
    bool wired_ = false;
};

// The first `level` of `stars` gold, the rest empty.
void SetStars(const std::array<engine::Image*, UpgradesView::kStars>& stars, int level);
