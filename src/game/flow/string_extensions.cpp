#include "game/flow/string_extensions.h"

#include "engine/core/engine.h"
#include "engine/localization/localization.h"

std::string StringExtensions::Localize(std::string_view key) { return engine::Engine::Get().localization().Get(key); }
