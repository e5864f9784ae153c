#include "audio/audio_action_xml.h"

#include <vector>

std::span<const engine::xml::EnumName<Audio::Action>> XmlEnumNames(Audio::Action) {
    static const std::vector<engine::xml::EnumName<Audio::Action>> names = [] {
        std::vector<engine::xml::EnumName<Audio::Action>> table{{Audio::Action::None, ActionName(Audio::Action::None)}};
        for (Audio::Action action : AllActions()) table.emplace_back(action, ActionName(action));
        return table;
    }();
    return names;
}
