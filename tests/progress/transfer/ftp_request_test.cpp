#include "engine/engine_fixture.h"
#include "progress/transfer/config_request.h"

#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// A file-transfer server on this machine that cannot do TLS: it answers every command and
// remembers what it was sent.
class PlainFtpServer {
public:
    PlainFtpServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~PlainFtpServer() { Stop(); }

    int port() const { return port_; }
    // Waits for the client to go and tells every command line it sent.
    std::vector<std::string> Stop() {
        if (thread_.joinable()) {
            shutdown(listener_, SHUT_RDWR);
            thread_.join();
            close(listener_);
        }
        return commands_;
    }

private:
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        auto say = [client](const char* line) { [[maybe_unused]] auto n = write(client, line, std::strlen(line)); };
        say("220 plain server\r\n");
        std::string buffer;
        char chunk[256];
        ssize_t n;
        while ((n = read(client, chunk, sizeof chunk)) > 0) {
            buffer.append(chunk, static_cast<std::size_t>(n));
            for (auto end = buffer.find("\r\n"); end != std::string::npos; end = buffer.find("\r\n")) {
                const std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                commands_.push_back(line);
                if (line.rfind("AUTH", 0) == 0) say("534 TLS is not offered here\r\n");
                else if (line.rfind("USER", 0) == 0) say("331 password please\r\n");
                else if (line.rfind("PASS", 0) == 0) say("230 logged in\r\n");
                else if (line.rfind("QUIT", 0) == 0) say("221 bye\r\n");
                else say("502 not here\r\n");
            }
        }
        close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::vector<std::string> commands_;
};

using FtpRequestTest = EngineTest;

TEST_F(FtpRequestTest, RequestGoesToTheFolderOnTheFileTransferProtocolAtItsDefaultPort) {
    struct Case {
        const char* address;
        const char* file;
        const char* url;
    };
    const Case cases[] = {
        {"http://data.dustrun.example/dustrun/", "Level.xml", "ftp://data.dustrun.example/dustrun/Level.xml"},
        {"https://data.dustrun.example:8443/a/b/", "Pattern_Pat_main_01.xml",
         "ftp://data.dustrun.example/a/b/Pattern_Pat_main_01.xml"},
        {"http://someone:secret@data.dustrun.example:8080/dustrun/", "Car Settings.xml",
         "ftp://data.dustrun.example/dustrun/Car%20Settings.xml"},
        {"ftp://10.0.0.7/", "", "ftp://10.0.0.7/"},
    };
    for (const Case& c : cases) {
        ConfigSettings settings;
        settings.httpAddress = c.address;
        settings.username = "author";
        settings.password = "hunter2";
        const FtpRequest request = CreateRequest(settings, "RETR", c.file);
        EXPECT_EQ(request.url, c.url) << c.address;
        EXPECT_EQ(request.method, "RETR");
        EXPECT_EQ(request.username, "author");
        EXPECT_TRUE(request.hasPassword());
        EXPECT_TRUE(request.usePassive);
        EXPECT_TRUE(request.useBinary);
        EXPECT_FALSE(request.keepAlive);
    }
}

TEST_F(FtpRequestTest, FailuresNameNeitherThePasswordNorReachTheNetworkNeedlessly) {
    ConfigSettings settings;
    settings.httpAddress = "not an address";
    settings.password = "hunter2";
    FtpRequest request = CreateRequest(settings, "RETR", "Level.xml");
    EXPECT_TRUE(request.url.empty());
    EXPECT_FALSE(request.Perform().ok);

    settings.httpAddress = "http://127.0.0.1/";
    request = CreateRequest(settings, "CHMOD", "Level.xml");
    FtpRequest::Response response = request.Perform();
    EXPECT_FALSE(response.ok);
    EXPECT_NE(response.error.find("CHMOD"), std::string::npos);

    // Nothing listens on port 1 here: the transfer library reports the refusal.
    request = CreateRequest(settings, "LIST", "");
    request.url = "ftp://127.0.0.1:1/";
    request.timeoutSeconds = 2;
    response = request.Perform();
    EXPECT_FALSE(response.ok);
    EXPECT_FALSE(response.error.empty());
    EXPECT_EQ(response.error.find("hunter2"), std::string::npos);
    for (const auto& line : log_.lines) EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
}

TEST_F(FtpRequestTest, TheLoginGoesOnlyOverTlsAndAServerWithoutItNeverSeesThePassword) {
    ConfigSettings settings;
    settings.httpAddress = "http://127.0.0.1/";
    settings.username = "author";
    settings.password = "hunter2";
    FtpRequest request = CreateRequest(settings, "LIST", "");
    EXPECT_TRUE(request.requireTls) << "by default";
    request.timeoutSeconds = 20;

    PlainFtpServer server;
    request.url = "ftp://127.0.0.1:" + std::to_string(server.port()) + "/";
    const FtpRequest::Response response = request.Perform();
    const std::vector<std::string> commands = server.Stop();

    EXPECT_FALSE(response.ok);
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().rfind("AUTH", 0), 0u) << commands.front();
    for (const std::string& command : commands) {
        EXPECT_NE(command.rfind("USER", 0), 0u) << command;
        EXPECT_NE(command.rfind("PASS", 0), 0u) << command;
    }
    EXPECT_EQ(response.error.find("hunter2"), std::string::npos);
    for (const auto& line : log_.lines) EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
}

}  // namespace
