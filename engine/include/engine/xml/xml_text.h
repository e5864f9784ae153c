// Scalar values as element text, in the forms the standard .NET XmlSerializer writes and reads
// (culture-independent digits, "true"/"false", shortest round-trip reals, xsd:dateTime).
#pragma once

#include "engine/core/clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::xml {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
// UTC, written as "yyyy-MM-ddTHH:mm:ss[.fffffff]Z" (trailing zeros of the fraction dropped).
std::string FormatDateTime(DateTime value);

// Surrounding XML white space is ignored, as XmlConvert does; false when the text is not valid.
bool ParseBool(std::string_view text, bool& out);
bool ParseInteger(std::string_view text, long long min, long long max, long long& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseDouble(std::string_view text, double& out);
// Accepts "Z", an offset "+hh:mm" or no zone (taken as UTC), and a date alone; a moment outside
// the years a DateTime holds (1678 to 2262) is not valid.
bool ParseDateTime(std::string_view text, DateTime& out);

}  // namespace engine::xml
