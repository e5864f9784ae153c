// Saves are all-or-nothing: a child process saving in a loop is killed at random moments, and
// after every kill the store must open, load without a warning, and hold one complete save.
#include "progress_fixture.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ProgressKillTest = ProgressTest;

// Every record carries the save's number, so a save that was written in part shows.
void Stamp(int n) {
    Progress::game().currency = n;
    Progress::cars()[4].ramActLev = n;
    Progress::Player().gunActLev = n;
    Progress::premium().activeItem = n;
    Progress::levels().dayEnded = n;
    Progress::levels().Pack(n % 6).isOpen = true;
    Progress::review().isShareReplay = n % 2 == 1;
    Progress::settings().Version = std::string(static_cast<std::size_t>(n % 97), 'v') + std::to_string(n);
    Progress::statistics().days = n;
    Progress::gameEnergy().energy = n;
    Progress::notifications().notifications[0].id = n;
    Progress::tutorial().isRaceShown = n % 2 == 1;
}

// Writes one byte to `saved` once the first save is complete, so the parent kills a child that is
// under way however slowly it started.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int saved) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    engine::Log::SetConsoleEnabled(false);
    engine::ClosePreferences();
    if (!engine::Preferences().Open(dir)) _exit(3);
    for (int n = Progress::game().currency + 1; n < 10'000'000; ++n) {
        Stamp(n);
        Progress::Save();
        if (saved >= 0 && write(saved, "s", 1) == 1) {
            close(saved);
            saved = -1;
        }
    }
    _exit(0);
}

// Waits as long as a loaded machine may need for the child's word that a save is complete.
bool FirstSaveDone(int saved) {
    pollfd reply{saved, POLLIN, 0};
    char byte = 0;
    return poll(&reply, 1, 60'000) == 1 && read(saved, &byte, 1) == 1;
}

TEST_F(ProgressKillTest, AKilledSaveLeavesTheLastCompleteOne) {
    const std::filesystem::path dir = DataDir();
    engine::Random& random = engine().seeds().Shared();
    int last = 0;
    for (int round = 0; round < 30; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            SaveForever(dir, saved[1]);
        }
        close(saved[1]);
        const bool started = FirstSaveDone(saved[0]);
        close(saved[0]);
        // Then a random moment, most likely in the middle of a later save.
        if (started) usleep(static_cast<useconds_t>(random.Range(0, 20000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "round " << round << ": the saving child completed no save in a minute";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        ASSERT_TRUE(engine::OpenPreferences(dir));
        log_.Clear();
        DropProgress();
        const int n = Progress::game().currency;
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0) << "round " << round;
        EXPECT_GT(n, last) << "a committed save was lost";
        if (n > 0) {
            EXPECT_EQ(Progress::cars()[4].ramActLev, n);
            EXPECT_EQ(Progress::Player().gunActLev, n);
            EXPECT_EQ(Progress::premium().activeItem, n);
            EXPECT_EQ(Progress::levels().dayEnded, n);
            EXPECT_TRUE(Progress::levels()._pack[static_cast<std::size_t>(n % 6)].has_value());
            EXPECT_EQ(Progress::review().isShareReplay, n % 2 == 1);
            EXPECT_EQ(Progress::settings().Version, std::string(static_cast<std::size_t>(n % 97), 'v') + std::to_string(n));
            EXPECT_EQ(Progress::statistics().days, n);
            EXPECT_EQ(Progress::gameEnergy().energy, n);
            EXPECT_EQ(Progress::notifications().notifications[0].id, n);
            EXPECT_EQ(Progress::tutorial().isRaceShown, n % 2 == 1);
        }
        last = n;
        // The child must not inherit an open database.
        engine::ClosePreferences();
    }
}

}  // namespace
