/*
 * Checks an address before it goes to the desktop's opener. The check returns a reason, which the
 * opening function logs when it refuses.
 */
#include "services/web_address.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/json_text.h"

#include <algorithm>
#include <cctype>

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string_view WebAddressProblem(std::string_view url) {
    const bool control = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (control) return "it holds a control character";
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return "it is not an http or https address";
    // A scheme with nothing after it names no page.
    if (url.find_first_not_of('/', url.find(':') + 1) == std::string_view::npos) return "it names no host";
    return {};
}

bool OpenWebAddress(std::string_view url) {
    if (const std::string_view problem = WebAddressProblem(url); !problem.empty()) {
        // Escaped because a refused address may hold control characters.
        engine::Log::Warning("Not opening \"{}\": {}", JsonEscaped(url), problem);
        return false;
    }
    return engine::Engine::Get().application().OpenURL(url);
}
