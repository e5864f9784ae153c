// The premium area's widgets: the sliding panel of five items (a show button with the item's
// picture, a buy button, a price with its coin and a detail panel each) and the loading
// indicator shown while a vehicle is built.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "garage/i_premium_view.h"
#include "garage/panel_clips.h"

#include <array>

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PremiumView : public engine::Component, public IPremiumView {
public:
    struct Item {
        // Both named after the item: "1" to "5".
        engine::Button* showButton = nullptr;
        engine::Button* buyButton = nullptr;
        engine::Image* buyImage = nullptr;
        engine::Text* buyText = nullptr;
        engine::Animation* detailAnim = nullptr;
        engine::Text* priceText = nullptr;
        engine::GameObject* coin = nullptr;
    };

    // Filled by the area's builder.
    engine::GameObject* _premiumPanel = nullptr;
    engine::Animation* _premiumPanelAnim = nullptr;
    engine::GameObject* _loadingTextObj = nullptr;
    std::array<Item, 5> items;

    void Init(IPremiumController& controller) override;
    void SetPremiumPanel(bool enable) override;
    void ShowPremiumItem(int index, bool disable) override;
    void ResetItemsAnim() override;
    bool IsAnimPlaying() const override;
    void SetLoadingGOActive(bool active) override;
    void SetPremiumItems(const std::array<bool, 5>& bought, int activeItem) override;
    void SetBtnBuy(int index) override;
    void SetBtnEquip(int index) override;
    void SetBtnUnequip(int index) override;
    void HideItem(int index) override;

private:
    void ApplyLook(int index, ItemButtonLook look);
    void SetPrices(const std::array<bool, 5>& bought);
    void OnPanelAnimFinished();

    IPremiumController* _controller = nullptr;
    engine::Subscription _panelFinished;
    bool _closing = false;
};
