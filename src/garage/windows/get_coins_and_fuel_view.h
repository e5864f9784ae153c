// The coins-and-fuel window's widgets: the two tabs, the fuel side (the barrel, the refill
// countdown in place of the first pack, the fuel packs and the video offer), the coins side
// (where coins come from), the message panel and the close button. The video offer is the
// view's own: one request per 0.2 s, one video per ten minutes, counted down on its slot.
#pragma once

#include "engine/core/clock.h"
#include "garage/windows/i_get_coins_and_fuel_view.h"
#include "garage/windows/press_guard.h"
#include "services/advert_wrapper.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {
class Button;
class FocusScope;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class GetCoinsAndFuelView : public IGetCoinsAndFuelView {
public:
    static constexpr const char* kObjectName = "GetCoinsAndFuelCanvas";
    static constexpr const char* kVideoPlacement = "CoinsFuel_videoCall";
    static constexpr int kVideoFuel = 5;
    static constexpr int kVideoCooldownSeconds = 600;
    static constexpr std::size_t kSlots = 4;
    // The slot of the video offer; the others sell the pack their object name numbers.
    static constexpr std::size_t kVideoSlot = 1;

    // Asks for a rewarded video as AdvertWrapper::ShowTarnVideo does: the facade's, unless a test
    // stands in for it.
    using VideoRequest = std::function<void(AdvertWrapper::VideoSuccess onVideoSucess, AdvertWrapper::NoVideo onNoVideo,
                                            AdvertWrapper::NoVideo onNoVideoSkip, std::string_view zona)>;
    VideoRequest requestVideo = [](AdvertWrapper::VideoSuccess onVideoSucess, AdvertWrapper::NoVideo onNoVideo,
                                   AdvertWrapper::NoVideo onNoVideoSkip, std::string_view zona) {
        AdvertWrapper::instance().ShowTarnVideo(std::move(onVideoSucess), std::move(onNoVideo), std::move(onNoVideoSkip),
                                                zona);
    };

    // Filled by the scene's builder; all children of this object.
    engine::GameObject* _mainPanel = nullptr;
    engine::GameObject* _currencyContent = nullptr;
    engine::GameObject* _fuelContent = nullptr;
    engine::GameObject* _noVideoPanel = nullptr;
    engine::Text* noticeTitle = nullptr;
    engine::Text* noticeText = nullptr;
    engine::Button* _closeVideoBtn = nullptr;
    engine::Button* _currencyBtn = nullptr;
    engine::Button* _fuelBtn = nullptr;
    engine::Button* _closeBtn = nullptr;
    std::array<engine::Button*, kSlots> _fuelBtns{};
    engine::GameObject* _fuelTimerBtn = nullptr;
    engine::Text* fuelTimerText = nullptr;
    std::array<engine::Text*, 2> _currencyText{};
    std::array<engine::Text*, 1> _fuelText{};
    std::array<engine::GameObject*, 1> infinityIcons{};
    // The next unit's refill, 0 to 1, and the barrel's content.
    engine::RectTransform* _energyFill = nullptr;
    engine::RectTransform* barrelLevel = nullptr;
    std::array<engine::Text*, kSlots> _fuelValues{};
    std::array<engine::Text*, kSlots> _fuelPrices{};
    std::array<engine::Text*, kSlots> _fuelBenefits{};
    engine::Text* videoCaption = nullptr;
    // The coins side: a heading and where coins come from.
    std::array<engine::Text*, 4> currencyInfo{};
    engine::FocusScope* focus = nullptr;
    engine::FocusScope* noticeFocus = nullptr;

    // When the last fuel video was watched; none while another may be.
    std::optional<engine::DateTime> lastTime;
    PressGuard dt;

    void Init(IGetCoinsAndFuelController& controller) override;
    void SetMainPanel(bool enable) override;
    void SetCurrencyContent(bool enable) override;
    void SetFuelContent(bool enable) override;
    void SetCurrencyText(int value) override;
    void SetFuelText(int value) override;
    void SetCurrencyPricesAndValues() override;
    void SetFuelPricesAndValues() override;
    void SetNoVideoPanel(bool enable) override;
    void SetNoVideoNotice(Notice notice) override;
    void SetInfinityFuelIcon() override;

    void Update() override;

private:
    void OnVideoClick();
    // Reads the stored time of the last fuel video.
    void ReadVideoCooldown();
    void UpdateVideoSlot();
    void UpdateBarrel();
    void SetSlotsInteractable();
    void SetTab(engine::Button* tab, bool selected);

    IGetCoinsAndFuelController* controller_ = nullptr;
    int shownFuel_ = -1;
    // Whole seconds on the video slot's countdown; -1 while it offers the video, -2 before the first look.
    int shownVideoSeconds_ = -2;
    bool videoReady_ = true;
};
