// A file-transfer request of the authoring tools, carried out with libcurl. The password is
// held where nothing can print it: no accessor returns it and no log line names it.
#pragma once

#include <string>
#include <string_view>

class FtpRequest {
public:
    // Method names as the tools pass them: "RETR", "STOR", "LIST", "NLST", "DELE", "MKD".
    std::string method;
    // Empty when the server address could not be read.
    std::string url;
    std::string username;
    bool usePassive = true;
    bool useBinary = true;
    bool keepAlive = false;
    // The login and the files go only over TLS (FTPS, explicit AUTH TLS): a server that cannot
    // do it is refused before the login is sent. Off only for a server on this machine.
    bool requireTls = true;
    // Seconds before a silent server is given up.
    long timeoutSeconds = 30;

    void SetPassword(std::string password) { password_ = std::move(password); }
    bool hasPassword() const { return !password_.empty(); }

    struct Response {
        bool ok = false;
        // The server's last reply code, 0 when none came.
        long code = 0;
        // What went wrong, for the tool's user; never holds the password.
        std::string error;
        // A download or a listing.
        std::string body;
    };

    // Runs the request; `upload` is the file's bytes for "STOR".
    Response Perform(std::string_view upload = {}) const;

private:
    std::string password_;
};
