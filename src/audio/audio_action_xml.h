// Audio actions in data files are written by name ("OnDestroyWood"), None included.
#pragma once

#include "audio/audio.h"
#include "engine/xml/xml_traits.h"

#include <span>

std::span<const engine::xml::EnumName<Audio::Action>> XmlEnumNames(Audio::Action);
