// The two-step rating prompt in the shared dialog window: "do you enjoy it?", then "will you rate
// it?", whose yes opens the store page.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}
class DialogOpener;

class CustomRateDustrun {
public:
    struct Texts {
        std::string first;
        std::string second;
        std::string yes;
        std::string no;
    };

    // `host` runs the dialog's loading. `onYes` after the store page opened; `onNo` on either no.
    static void Rate(engine::Component& host, DialogOpener& dialogs, const Texts& texts, std::function<void()> onYes,
                     std::function<void()> onNo);
};
