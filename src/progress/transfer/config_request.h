// The file-transfer request of the authoring tools, made from the configured server settings.
#pragma once

#include "progress/config_settings.h"
#include "progress/transfer/ftp_request.h"

#include <string_view>

// A request for settings.httpAddress + fileName, on the file-transfer protocol at its default port,
// logged in with the settings' username and password, passive, byte for byte, without keep-alive.
FtpRequest CreateRequest(const ConfigSettings& settings, std::string_view webRequestMethod, std::string_view fileName);
