#include "meta/rate_us/custom_rate_dustrun.h"

#include "garage/windows/window_openers.h"
#include "meta/rate_us/rate_us_links.h"
#include "services/web_address.h"

void CustomRateDustrun::Rate(engine::Component& host, DialogOpener& dialogs, const Texts& texts,
                             std::function<void()> onYes, std::function<void()> onNo) {
    DialogWindowModel::Question second{texts.second, texts.yes, texts.no, [onYes] {
        OpenWebAddress(RateUsLinks::Instance().url_desktop);
        if (onYes) onYes();
    }, onNo};
    // The first yes comes from the window already up, so the second question needs no loading.
    DialogWindowModel::Question first{texts.first, texts.yes, texts.no,
                                      [&host, &dialogs, second = std::move(second)] { dialogs.Ask(host, second); },
                                      onNo};
    dialogs.Ask(host, std::move(first));
}
