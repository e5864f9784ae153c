// The bindings as the controls file holds them: one entry per action, by name.
#pragma once

#include "game/flow/control_bindings.h"

#include <string>
#include <string_view>
#include <vector>

struct ControlsFile {
    static constexpr std::string_view kTypeName = "Controls";
    struct Binding {
        static constexpr std::string_view kTypeName = "Controls+Binding";
        std::string action;
        std::string key;
        std::string secondKey;
        std::string pad;
        template <class V>
        void Visit(V& v) {
            v("action", action);
            v("key", key);
            v("secondKey", secondKey);
            v("pad", pad);
        }
    };
    std::vector<Binding> bindings;
    template <class V>
    void Visit(V& v) {
        v("bindings", bindings);
    }

    static ControlsFile From(const ControlBindings& bindings);
    // The defaults with what the file names put over them; false (the defaults kept) when an
    // entry names an unknown key or button or two actions share one.
    bool ReadInto(ControlBindings& out, std::string& error) const;
};
