// A thin wrapper over the game service's leaderboards.
#pragma once

#include <string_view>

class ScoreManager {
public:
    static inline bool isConnected = false;

    static void Init() {}
    static void ShowLeaderBoardsUI();
    static void SubmitScore(std::string_view board, long long score);
    static void SubmitDistance(std::string_view board, long long distance);
    // The board starts again (an online board is sent 0).
    static void ResetScore(std::string_view board);
    static void ResetDistance(std::string_view board) { ResetScore(board); }
};
