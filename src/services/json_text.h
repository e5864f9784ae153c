// Text written into a JSON string: quotes, backslashes and control characters escaped, so that a
// value stays on its line and a log line never carries a raw control character.
#pragma once

#include <string>
#include <string_view>

void AppendJsonEscaped(std::string& out, std::string_view text);
std::string JsonEscaped(std::string_view text);
