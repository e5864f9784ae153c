// The replay file: a header (magic, format version, game version, body length, checksum) and a
// compact binary body. The reader takes any bytes: a damaged, foreign or other version's file is
// refused with one line, never read half.
#pragma once

#include "race/replay_record.h"

#include <string>
#include <string_view>

namespace replay_file {

inline constexpr std::string_view kMagic = "DUSTRPLY";
inline constexpr std::uint16_t kFormatVersion = 1;
inline constexpr std::string_view kExtension = ".replay";

std::string Encode(const ReplayRecord& record);
// False with `refusal` (one line) when the bytes are no replay this game can play.
bool Decode(std::string_view bytes, std::string_view gameVersion, ReplayRecord& record, std::string& refusal);

}  // namespace replay_file
