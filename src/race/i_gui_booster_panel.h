// The booster panel: before the start the player spends repair and berserker boosters from stock
// (or buys them with coins) on the coming race, up to three charges each; during the race it holds
// the revive button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "race/i_gui_container.h"

#include <functional>

namespace engine {
class Animation;
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

class IGUIBoosterPanel : public engine::Component, public GuiBoosterPanel {
public:
    using Action = std::function<void()>;
    static constexpr int kMaxCharges = 3;
    static constexpr int kRestorePrice = 500;
    static constexpr int kBerserkerPrice = 100;
    // After the campaign is won.
    static constexpr int kEndlessPriceFactor = 2;
    static constexpr const char* kReviveClip = "Booster_revive";
    static constexpr const char* kHideClip = "Booster_hide";
    static constexpr const char* kFullClip = "Booster_full";
    static constexpr const char* kGoClip = "Booster_go";
    static constexpr float kHideDelay = 2;
    // How long a booster button and the background take to shrink away at GO.
    static constexpr float kHideClipLength = 0.3f;
    static constexpr const char* kRestorePlacement = "Restore";
    static constexpr const char* kBerserkerPlacement = "Berserker";

    // One booster's widgets and state.
    struct Block {
        // Everything of the block: hidden until the panel shows it.
        engine::GameObject* holder = nullptr;
        engine::Button* buyBtn = nullptr;
        engine::GameObject* buyBtnNEW = nullptr;
        engine::Text* textNEW = nullptr;
        engine::Slider* slider = nullptr;
        // Stock number; its parent is the badge.
        engine::Text* stockText = nullptr;
        engine::Text* priceText = nullptr;
        engine::GameObject* coin = nullptr;
        engine::Button* videoBtn = nullptr;
        engine::Animation* anim = nullptr;
        int price = 0;
        int charge = 0;
        bool buyed = false;
        bool showed = false;
    };

    int haveRestore = 0, haveBerserker = 0, haveRevive = 0;
    int revivePrice = 0;
    Block restore, berserker;
    // From the panel's showing until GO.
    bool offering = false;
    bool isReviveBuyed = false;
    Action BuyRestoreAct = [] {}, BuyBerserkerAct = [] {}, BuyReviveAct = [] {};

    engine::GameObject* _back = nullptr;
    engine::Animation* backAnim = nullptr;
    engine::Animation* goBtn = nullptr;
    engine::Button* _buyReviveBtn = nullptr;
    engine::Animation* reviveAnim = nullptr;
    engine::Text* _reviveText = nullptr;
    engine::GameObject* NoVideo = nullptr;
    engine::Button* ButNoVideoClose = nullptr;

    void Init(int restoreStock, int berserkerStock, int reviveStock, Action buyRestore, Action buyBerserker,
              Action buyRevive);
    void AttachEvents();
    void ShowBoosters(bool show) override;
    void ShowRevive(int price, bool show) override;

    // From stock, or for the price in coins when the stock is out.
    void PressBuyRestore();
    void PressBuyBerserker();
    // `force`: a watched video's charge, free of stock, price and limit.
    void BuyRestore(bool force) { Buy(restore, haveRestore, BuyRestoreAct, force); }
    void BuyBerserker(bool force) { Buy(berserker, haveBerserker, BuyBerserkerAct, force); }
    void BuyRevive();

    void videoCallRestore();
    void videoCallBerserker();
    void FinVideoRestore(bool shown);
    void FinVideoBerserker(bool shown);

    void SaveChanges();
    // Stock from the progress record, and the actions on the race's car and controller.
    void SetUpForRace();

private:
    void Buy(Block& block, int& stock, const Action& act, bool force);
    void ShowBlock(Block& block, int stock);
    void PriceLook(Block& block);
    void RefreshText(engine::Text* text, int value, bool full);
    void RefreshRevive();
    void FinVideo(bool shown);
    engine::Routine HideLater();
};
