/*
 * Escapes text byte by byte for use inside a JSON string, without adding the surrounding quotes.
 */
#include "services/json_text.h"

#include <fmt/format.h>

void AppendJsonEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\u{:04x}", byte);
        } else {
            out += c;
        }
    }
}

std::string JsonEscaped(std::string_view text) {
    std::string out;
    AppendJsonEscaped(out, text);
    return out;
}
