// Opening a web address in the desktop's browser: only http and https, never an address with a
// control character, and always handed to the opener as one whole argument.
#pragma once

#include <string_view>

// Empty when the address may be opened, else why not.
std::string_view WebAddressProblem(std::string_view url);
// Refuses a bad address with one warning; otherwise hands it on to engine::Application::OpenURL.
bool OpenWebAddress(std::string_view url);
