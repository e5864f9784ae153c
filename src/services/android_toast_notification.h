// The short system message. On the desktop there is no system toast: the text goes to the log
// and is kept, so that an interface may show it.
#pragma once

#include <string>
#include <string_view>

class AndroidToastNotification {
public:
    enum class ToastLength { LENGTH_SHORT = 0, LENGTH_LONG = 1 };

    static void ShowToast(std::string_view message, ToastLength length);
    static int GetDuration(ToastLength length) { return length == ToastLength::LENGTH_LONG ? 1 : 0; }
    static const std::string& lastMessage();
};
