#include "progress/transfer/config_request.h"

#include "engine/core/log.h"

#include <curl/curl.h>

#include <memory>
#include <string>

namespace {

// Keeps the path's slashes; everything a server name may not hold is escaped.
std::string EscapePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// The folder address on the file-transfer protocol at its default port; empty if it is no address.
std::string FolderAddress(const std::string& httpAddress) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, httpAddress.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return {};
    // The login comes from the settings, never from the address.
    curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_PORT, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);
    if (curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK) return {};
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) return {};
    std::string address = text;
    curl_free(text);
    return address;
}

}  // namespace

FtpRequest CreateRequest(const ConfigSettings& settings, std::string_view webRequestMethod, std::string_view fileName) {
    FtpRequest request;
    request.method = std::string(webRequestMethod);
    const std::string folder = FolderAddress(settings.httpAddress);
    if (folder.empty())
        engine::Log::Warning("ConfigSettings: the server address cannot be read");
    else
        request.url = folder + EscapePath(fileName);
    request.username = settings.username;
    request.SetPassword(settings.password);
    request.usePassive = true;
    request.useBinary = true;
    request.keepAlive = false;
    return request;
}
