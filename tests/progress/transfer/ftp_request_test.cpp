#include "engine/engine_fixture.h"
#include "progress/transfer/config_request.h"

#include <string>

namespace {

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

}  // namespace
