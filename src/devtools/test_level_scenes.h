// The developers' way to the test scenes: "SelectTestLevelScene", a button per test scene (one
// missing from this build only logs that it is missing), the custom trip and the way back to the
// menu; and "CustomTripOptionsScene", a switch per stage of the race's assembly, whose trip
// button hands them to the next race.
#pragma once

#include <array>
#include <string_view>

namespace test_levels {

inline constexpr std::string_view kSelectScene = "SelectTestLevelScene";
inline constexpr std::string_view kCustomTripScene = "CustomTripOptionsScene";
inline constexpr std::array<std::string_view, 6> kTestScenes{"CarControllerTest", "EnemyTestScene", "TestGenerators",
                                                             "TestScraps",        "TestRocketPool", "TestParallax"};

void Register();

}  // namespace test_levels
