#include "engine/engine_fixture.h"

#include "services/web_address.h"

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

class WebAddressTest : public EngineTest {
protected:
    WebAddressTest() {
        engine().application().urlOpener = [this](const std::string& url) {
            opened_.push_back(url);
            return true;
        };
    }
    std::vector<std::string> opened_;
};

TEST_F(WebAddressTest, HostileAddressesArriveWholeOrAreRefused) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/a b", true},
        {"https://example.com/;rm -rf ~", true},
        {"https://example.com/$(reboot)", true},
        {"https://example.com/`id`", true},
        {"http://example.com/?a=1&b=2|cat /etc/passwd", true},
        {"https://example.com/'\"quoted\"'", true},
        {"HTTPS://example.com/--help", true},
        {"https://example.com/\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd1\x96\xd1\x82", true},
        {"https://example.com/%0a%00", true},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/\r\nX: y", false},
        {"https://example.com/\0after"s, false},
        {"https://example.com/\x1b[31m", false},
        {"https://example.com/\x7f", false},
        {"\thttps://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--new-window https://example.com/", false},
        {"steam://run/1", false},
        {"https://", false},
    };
    for (const Case& c : cases) {
        opened_.clear();
        log_.Clear();
        const bool opened = OpenWebAddress(c.url);
        EXPECT_EQ(opened, c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(opened_.size(), 1u) << c.url;
            EXPECT_EQ(opened_[0], c.url);
            EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << c.url;
        } else {
            EXPECT_TRUE(opened_.empty()) << c.url;
            EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1) << c.url;
            for (const auto& line : log_.lines)
                for (const char ch : line.text) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << "raw control in the log";
        }
    }
}

}  // namespace
