#include "game/string_extensions.h"

#include "engine/localization/localization.h"

std::string StringExtensions::Localize(std::string_view key) { return engine::Localization::Get(key); }
