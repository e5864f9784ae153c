#include "progress/transfer/ftp_request.h"

#include <curl/curl.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace {

void InitCurlOnce() {
    static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialized;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

struct UploadCursor {
    std::string_view rest;
};

std::size_t Feed(char* out, std::size_t size, std::size_t count, void* user) {
    auto* cursor = static_cast<UploadCursor*>(user);
    const std::size_t n = std::min(size * count, cursor->rest.size());
    cursor->rest.copy(out, n);
    cursor->rest.remove_prefix(n);
    return n;
}

// The file's name as the server wants it in a command: the last part of the address.
std::string LastPart(std::string_view url) {
    const auto cut = url.find_last_of('/');
    return std::string(cut == std::string_view::npos ? url : url.substr(cut + 1));
}

std::string WithoutLastPart(std::string_view url) {
    const auto cut = url.find_last_of('/');
    return std::string(cut == std::string_view::npos ? url : url.substr(0, cut + 1));
}

}  // namespace

FtpRequest::Response FtpRequest::Perform(std::string_view upload) const {
    Response response;
    if (url.empty()) {
        response.error = "the server address cannot be read";
        return response;
    }
    const bool download = method == "RETR";
    const bool store = method == "STOR";
    const bool list = method == "LIST" || method == "NLST";
    const bool command = method == "DELE" || method == "MKD";
    if (!download && !store && !list && !command) {
        response.error = fmt::format("unknown file-transfer method \"{}\"", method);
        return response;
    }

    InitCurlOnce();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "the transfer library cannot start";
        return response;
    }
    CURL* h = curl.get();
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* quote = nullptr;
    UploadCursor cursor{upload};

    // A command acts on the named file from inside its folder; a listing names the folder.
    const std::string address = command ? WithoutLastPart(url) : url;
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(h, CURLOPT_USERNAME, username.c_str());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password_.c_str());
    curl_easy_setopt(h, CURLOPT_USE_SSL, requireTls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, timeoutSeconds * 10);
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, useBinary ? 0L : 1L);
    curl_easy_setopt(h, CURLOPT_FORBID_REUSE, keepAlive ? 0L : 1L);
    if (!usePassive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);
    if (method == "NLST") curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
    if (store) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &Feed);
        curl_easy_setopt(h, CURLOPT_READDATA, &cursor);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.size()));
    }
    if (command) {
        quote = curl_slist_append(quote, fmt::format("{} {}", method, LastPart(url)).c_str());
        curl_easy_setopt(h, CURLOPT_QUOTE, quote);
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    }

    const CURLcode result = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.code);
    curl_slist_free_all(quote);
    response.ok = result == CURLE_OK;
    if (!response.ok) response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    return response;
}
