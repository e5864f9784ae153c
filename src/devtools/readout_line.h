// A line of figures on a text label, rewritten only when it reads differently: formatted into a
// buffer of its own, it allocates nothing once the buffer has grown to the line's length.
#pragma once

#include "engine/ui/text.h"

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <utility>

class ReadoutLine {
public:
    void Bind(engine::Text* text) { text_ = text; }

    template <class... Args>
    void Write(fmt::format_string<Args...> format, Args&&... args) {
        line_.clear();
        fmt::format_to(std::back_inserter(line_), format, std::forward<Args>(args)...);
        if (!text_ || line_ == shown_) return;
        shown_ = line_;
        text_->SetText(shown_);
    }

private:
    engine::Text* text_ = nullptr;
    std::string line_;
    std::string shown_;
};
