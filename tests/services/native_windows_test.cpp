#include "engine/engine_fixture.h"

#include "services/native_windows.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vantiro::Native::Windows;

class NativeWindowsTest : public EngineTest {
protected:
    NativeWindowsTest() {
        Windows::platformDialog = [this](const NativeDialog& dialog, std::function<void(Windows::Completion)> done) {
            shown_.push_back(dialog);
            done_ = std::move(done);
        };
    }
    ~NativeWindowsTest() override { Windows::platformDialog = nullptr; }

    std::vector<NativeDialog> shown_;
    std::function<void(Windows::Completion)> done_;
};

TEST_F(NativeWindowsTest, OnlyYesOrNoAnswersAndTheDialogLivesUntilThen) {
    std::vector<std::string> answers;
    std::weak_ptr<Windows> alive;
    {
        auto windows = std::make_shared<Windows>("Rate", "Like it?");
        alive = windows;
        windows->Show([&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    }
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].yesButton, "Yes");
    EXPECT_EQ(shown_[0].noButton, "No");
    EXPECT_EQ(shown_[0].message, "Like it?");

    done_(Windows::Completion::Dismissed);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(alive.expired());

    done_(Windows::Completion::No);
    EXPECT_EQ(answers, std::vector<std::string>{"no"});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "No button pressed"));
    EXPECT_TRUE(alive.expired());
    // A late report from the dialog finds nobody.
    done_(Windows::Completion::Yes);
    EXPECT_EQ(answers, std::vector<std::string>{"no"});
}

}  // namespace
