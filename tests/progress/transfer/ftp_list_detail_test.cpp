#include "engine/engine_fixture.h"
#include "progress/transfer/ftp_list_detail.h"

#include <chrono>
#include <optional>
#include <string>

namespace {

using Detail = ConfigSettings::FTPListDetail;
using FtpListDetailTest = EngineTest;

int CurrentYear() {
    using namespace std::chrono;
    return static_cast<int>(year_month_day{floor<days>(engine::Engine::Get().clock().Now())}.year());
}

engine::DateTime At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    using namespace std::chrono;
    return sys_days(year_month_day{year(y), month(m), day(d)}) + hours(hour) + minutes(minute);
}

TEST_F(FtpListDetailTest, ListingLinesFillTheEntry) {
    struct Case {
        const char* line;
        bool directory;
        const char* permission;
        const char* owner;
        int size;
        const char* name;
        std::optional<engine::DateTime> date;
    };
    const int y = CurrentYear();
    const Case cases[] = {
        {"drwxr-xr-x    2 dustrun  staff        4096 Jan  5 12:30 patterns", true, "rwxr-xr-x", "dustrun", 4096,
         "patterns", At(y, 1, 5, 12, 30)},
        {"-rw-r--r--    1 ftp      ftp         18234 Nov 23  2019 Pattern_Pat_main_01.xml", false, "rw-r--r--", "ftp",
         18234, "Pattern_Pat_main_01.xml", At(2019, 11, 23)},
        {"-rw-rw-r--   1 dustrun  dustrun   1290 Mar 14 09:05 Car Settings 1.xml\r\n", false, "rw-rw-r--", "dustrun",
         1290, "Car Settings 1.xml", At(y, 3, 14, 9, 5)},
        {"lrwxrwxrwx 1 root root 11 Dec 31 2020 latest -> patterns", false, "rwxrwxrwx", "root", 11,
         "latest -> patterns", At(2020, 12, 31)},
        {"-rw-r--r-- 1 ftp ftp 99999999999 Feb 29 2024 huge.bin", false, "rw-r--r--", "ftp", 0, "huge.bin",
         At(2024, 2, 29)},
        {"-rw-r--r-- 1 ftp ftp 10 Feb 30 2023 bad-date.bin", false, "rw-r--r--", "ftp", 10, "bad-date.bin",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const auto entry = Detail::Parse(c.line);
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->IsDirectory(), c.directory) << c.line;
        EXPECT_EQ(entry->Permission, c.permission) << c.line;
        EXPECT_EQ(entry->Owner, c.owner) << c.line;
        EXPECT_EQ(entry->Size, c.size) << c.line;
        EXPECT_EQ(entry->Name, c.name) << c.line;
        EXPECT_EQ(entry->Date(), c.date) << c.line;
    }

    const auto dir = Detail::Parse("drwxr-xr-x 2 dustrun staff 4096 Jan 5 12:30 patterns");
    ASSERT_TRUE(dir);
    EXPECT_EQ(dir->Filecode, "2");
    EXPECT_EQ(dir->Group, "staff");
    EXPECT_EQ(dir->Month, "Jan");
    EXPECT_EQ(dir->Day, "5");
    EXPECT_EQ(dir->YearTime, "12:30");
    EXPECT_EQ(dir->ToString(), "d rwxr-xr-x 2 dustrun staff 4096 01/05/" + std::to_string(y) + " patterns");
}

TEST_F(FtpListDetailTest, LinesThatAreNoEntriesGiveNothing) {
    for (const char* line : {"total 24", "", "xrwxr-xr-x 2 a b 1 Jan 5 12:30 odd-type",
                             "-rw-r--r-- 1 ftp ftp 12 January 5 12:30 long-month", "-rw-r--r-- 1 ftp ftp 12 Jan 5 12:30"})
        EXPECT_FALSE(Detail::Parse(line)) << line;
}

}  // namespace
