// The clothes area's widgets: the main panel of the five kinds, an item panel per kind with its
// item buttons, prices, show buttons and detail panels, and the driver figure that wears them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "garage/i_customization_view.h"
#include "garage/panel_clips.h"

#include <array>
#include <functional>

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PlayerShopSkiner;

class CustomizationView : public engine::Component, public ICustomizationView {
public:
    static constexpr int kKinds = 5;
    static constexpr int kItems = 5;
    static constexpr int kEquipLookFrames = 10;
    static constexpr int kUnequipLookFrames = 15;

    // A panel that slides in and out with "CustomPanelAnim".
    struct Panel {
        engine::GameObject* object = nullptr;
        engine::Animation* anim = nullptr;
    };
    struct Item {
        // Named "1" to "5"; its child image takes the look's colour, its child text the caption.
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
        engine::Text* text = nullptr;
        engine::Text* price = nullptr;
        engine::GameObject* coin = nullptr;
        engine::Button* show = nullptr;
        // "Move_out_panel".
        engine::Animation* detail = nullptr;
    };
    struct ItemsPanel : Panel {
        std::array<Item, kItems> items;
    };

    // Filled by the area's builder.
    Panel _mainCustPanel;
    engine::Button* _hatsBtn = nullptr;
    engine::Button* _jacketsBtn = nullptr;
    engine::Button* _strapsBtn = nullptr;
    engine::Button* _pantsBtn = nullptr;
    engine::Button* _shoesBtn = nullptr;
    // By kind.
    std::array<ItemsPanel, kKinds> _itemsPanels;

    void Init(ICustomizationController& controller) override;
    void SetMainCustomPanel(bool enable) override;
    void SetCustomItemsPanel(CustomType type, const Owned& owned, int equipped, bool playAnim) override;
    void SetPrices(CustomType type, const Owned& owned, const std::vector<int>& prices) override;
    void HideAllItems(bool playAnim) override;
    void SetUnequipItem(CustomType type, int item, bool unequip) override;
    void SetZorSkin(CustomType type, int item) override;
    void StartCustomPanelAnim(std::function<void()> callback, bool isReverse) override;
    void ShowHatItem(int index, bool disable) override { ShowItem(CustomType::hats, index, disable); }
    void ShowJacketItem(int index, bool disable) override { ShowItem(CustomType::jackets, index, disable); }
    void ShowStrapItem(int index, bool disable) override { ShowItem(CustomType::belts, index, disable); }
    void ShowPantsItem(int index, bool disable) override { ShowItem(CustomType::pants, index, disable); }
    void ShowShoesItem(int index, bool disable) override { ShowItem(CustomType::shoes, index, disable); }
    bool IsAnimPlaying() const override;
    void HideItem(CustomType type, int index) override;

    void OnDestroy() override;

private:
    // Each panel's end of motion: what runs when its clip stops (hiding it after a slide out).
    struct Motion {
        std::function<void()> done;
        bool closing = false;
        engine::Subscription finished;
    };

    void Wire();
    void Watch(Panel& panel, Motion& motion);
    static void Finish(Motion& motion);
    void SlideIn(Panel& panel, Motion& motion, std::function<void()> done = {});
    void SlideOut(Panel& panel, Motion& motion, std::function<void()> done);
    void HideItemsPanel(int kind, bool playAnim);
    void TuckDetails(int kind);
    void ShowItem(CustomType type, int index, bool disable);
    engine::Animation* DetailOf(CustomType type, int index) const;
    // Stops the kind's pending re-applies: a newer look stands.
    void StopLooks(int kind);
    // The look again after 10 frames, or after 15 when `late`.
    engine::Routine ReapplyLook(int kind, int item, ItemButtonLook look, bool late);
    engine::Component& RoutineHost();

    ICustomizationController* controller_ = nullptr;
    engine::Ref<PlayerShopSkiner> Zor;
    engine::Ref<engine::Component> host_;
    Motion mainMotion_;
    std::array<Motion, kKinds> itemsMotion_;
    // The owned flags each kind's looks were set from; read again when a re-apply is due.
    std::array<const Owned*, kKinds> owned_{};
    std::array<std::array<engine::RoutineId, kItems + 1>, kKinds> looks_{};
};
