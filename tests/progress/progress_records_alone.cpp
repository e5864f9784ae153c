// Built on its own, with only the game's root on the include path and nothing linked: the
// progress records must stand on the standard library, so an engine or XML include fails here.
#include "progress/progress_records.h"

#include <type_traits>

// Stored campaign entries are read into optional items that are made in place.
static_assert(std::is_default_constructible_v<progress_records::PackInfo>);
static_assert(std::is_default_constructible_v<progress_records::LevelInfo>);
