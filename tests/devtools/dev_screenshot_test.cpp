// A developer run's picture: with the developer tools on, the offscreen screenshot of a scene is
// drawn and saved like any other (no window, so no keys for the debug panel's windows).
#include "game/game_process.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DevScreenshotTest, ADeveloperRunSavesTheScreenshotOfATestScene) {
    ScratchFolder scratch{"dustrun_dev_screenshot"};
    const std::filesystem::path picture = scratch.path / "scene.png";
    const GameProcess run =
        RunGame("--dev --scene TestRocketPool --frames 30 --data-dir " + (scratch.path / "data").string() +
                    " --screenshot " + picture.string(),
                "XDG_STATE_HOME=" + scratch.path.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(picture)) << run.output;
}
