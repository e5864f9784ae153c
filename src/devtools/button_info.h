// One button of a modal window: its caption and what a press does.
#pragma once

#include <functional>
#include <string>

struct ButtonInfo {
    std::string Name;
    std::function<void()> OnClickEvent;
    int ID = 0;
};
