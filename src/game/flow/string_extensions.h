// Text helpers the screens share.
#pragma once

#include <string>
#include <string_view>

class StringExtensions {
public:
    // The text for a key in the current language; the key itself when it has none.
    static std::string Localize(std::string_view key);
    // The text for a key like "DAY *" with the number in place of its star.
    static std::string Localize(std::string_view key, int number);
    // The interface speaks the player's chosen language (kept in the progress), when one was chosen.
    static void UseChosenLanguage();
};
