// The desktop's own settings, kept in the config folder beside the controls: how loud, how the
// frames are paced, whether the touch buttons show without a touch.
#pragma once

#include <array>
#include <string_view>

struct DesktopSettings {
    static constexpr std::string_view kTypeName = "DesktopSettings";
    // The frame caps the settings offer; 0 is none (vsync or the machine paces the frames).
    static constexpr std::array<int, 5> kFrameCaps{30, 60, 120, 144, 0};

    float musicVolume = 1;   // 0..1
    float effectsVolume = 1;  // 0..1
    bool vsync = true;
    int frameCap = 60;  // frames a second; 0: none
    bool showTouchButtons = false;

    template <class V>
    void Visit(V& v) {
        v("musicVolume", musicVolume);
        v("effectsVolume", effectsVolume);
        v("vsync", vsync);
        v("frameCap", frameCap);
        v("showTouchButtons", showTouchButtons);
    }

    bool operator==(const DesktopSettings&) const = default;
};
