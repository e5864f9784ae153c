#include "game/flow/controls_file.h"

#include "engine/core/input_names.h"

ControlsFile ControlsFile::From(const ControlBindings& bindings) {
    ControlsFile file;
    for (std::size_t i = 0; i < kControlActions; ++i) {
        const auto action = static_cast<ControlAction>(i);
        const ActionBinding& b = bindings.Of(action);
        file.bindings.push_back({std::string(ControlActionName(action)), std::string(engine::KeyName(b.keys[0])),
                                 std::string(engine::KeyName(b.keys[1])), std::string(engine::PadButtonName(b.pad))});
    }
    return file;
}

bool ControlsFile::ReadInto(ControlBindings& out, std::string& error) const {
    ControlBindings read = ControlBindings::Defaults();
    for (const Binding& entry : bindings) {
        std::size_t i = 0;
        while (i < kControlActions && ControlActionName(static_cast<ControlAction>(i)) != entry.action) ++i;
        if (i == kControlActions) continue;  // an action of another version
        ActionBinding b{{engine::KeyNamed(entry.key), engine::KeyNamed(entry.secondKey)}, engine::PadButtonNamed(entry.pad)};
        auto none = [](const std::string& name) { return name.empty() || name == "None"; };
        const bool named = (b.keys[0] != engine::Key::None || none(entry.key)) &&
                           (b.keys[1] != engine::Key::None || none(entry.secondKey)) &&
                           (b.pad != engine::PadButton::None || none(entry.pad));
        if (!named) {
            error = "\"" + entry.action + "\" names a key or button the game does not know";
            return false;
        }
        read.Set(static_cast<ControlAction>(i), b);
    }
    if (!read.Consistent()) {
        error = "a key or button serves two actions";
        return false;
    }
    out = read;
    return true;
}
