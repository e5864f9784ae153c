// The replay file: what is written reads back whole; a damaged, foreign or other version's file is
// refused with one line that says which.
#include "race/replay_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Serves both as the version written into the sample race and as the one Decode is told to expect,
// so an unaltered sample is accepted.
constexpr const char* kVersion = "1.2.3";

// Fills the record with mostly distinct values, so that a field dropped or swapped with its
// neighbour shows up in the comparison. The refusal cases spoil one field of it at a time and pick
// entries by index, so a change to the lists here must keep those indices meaningful.
ReplayRecord SomeRace() {
    ReplayRecord r;
    r.gameVersion = kVersion;
    // The bytes count up from 0xa0, so seeds stored in the wrong order would not compare equal.
    for (std::size_t i = 0; i < r.seeds.size(); ++i) r.seeds[i] = static_cast<std::uint8_t>(0xa0 + i);
    r.endless = true;
    r.label = "endless";
    r.location = 3;
    r.vehicle = 2;
    r.screenWidth = 1680;
    r.screenHeight = 720;
    r.start.time.time = 123.456;
    r.start.time.frameCount = 7400;
    r.start.time.timeScale = 0;
    r.start.fixedAccumulator = 0.0133;
    r.start.lastRealTime = 130.25;
    r.wallClockNs = 1781524800123456789;
    r.distance = 4321;
    r.progress = {{"Progress+Game+p_game", std::string("<Game><currency>5</currency></Game>")}, {"fbFirstLogin", std::int64_t{1}}};
    // The first two steps differ by 1e-15, far below what a float can tell apart near 1/60, so
    // narrowing them on the way to the file would be caught. The long step of 3.5 and the step of
    // 0 are legal and must be accepted.
    r.frameSteps = {1.0 / 60, 1.0 / 60 + 1e-15, 0.0171, 3.5, 0};
    // Frames never go down, but they may repeat: 7402 occurs twice, with different phases.
    r.inputs = {{7401, engine::FramePhase::Update, RaceAction::Go, 0},
                {7402, engine::FramePhase::BeforeUpdate, RaceAction::VideoRestore, 1},
                {7402, engine::FramePhase::Update, RaceAction::Jump, 0},
                {7405, engine::FramePhase::Routines, RaceAction::Pause, 0}};
    r.ghost = {{1, 2, 3}, {4.5f, -6, 7}};
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackWhole) {
    const ReplayRecord written = SomeRace();
    ReplayRecord read;
    std::string refusal;
    // A refusal stops the test here, since comparing a record that was never filled would only
    // bury the reason.
    ASSERT_TRUE(replay_file::Decode(replay_file::Encode(written), kVersion, read, refusal)) << refusal;
    EXPECT_EQ(read.gameVersion, written.gameVersion);
    EXPECT_EQ(read.seeds, written.seeds);
    EXPECT_EQ(read.endless, written.endless);
    EXPECT_EQ(read.label, written.label);
    EXPECT_EQ(read.location, written.location);
    EXPECT_EQ(read.vehicle, written.vehicle);
    EXPECT_EQ(read.screenWidth, written.screenWidth);
    EXPECT_EQ(read.screenHeight, written.screenHeight);
    EXPECT_EQ(read.start.time.time, written.start.time.time);
    EXPECT_EQ(read.start.time.frameCount, written.start.time.frameCount);
    EXPECT_EQ(read.start.time.timeScale, written.start.time.timeScale);
    EXPECT_EQ(read.start.fixedAccumulator, written.start.fixedAccumulator);
    EXPECT_EQ(read.start.lastRealTime, written.start.lastRealTime);
    EXPECT_EQ(read.wallClockNs, written.wallClockNs);
    EXPECT_EQ(read.distance, written.distance);
    EXPECT_EQ(read.progress, written.progress);
    // Bit for bit: a replay's frames must take the times the race took.
    EXPECT_EQ(read.frameSteps, written.frameSteps);
    // The sizes must agree before the loop, which indexes both lists by the length of the one
    // read.
    ASSERT_EQ(read.inputs.size(), written.inputs.size());
    for (std::size_t i = 0; i < read.inputs.size(); ++i) {
        EXPECT_EQ(read.inputs[i].frame, written.inputs[i].frame);
        EXPECT_EQ(read.inputs[i].phase, written.inputs[i].phase);
        EXPECT_EQ(read.inputs[i].action, written.inputs[i].action);
        EXPECT_EQ(read.inputs[i].arg, written.inputs[i].arg);
    }
    ASSERT_EQ(read.ghost.size(), 2u);
    EXPECT_EQ(read.ghost[1].x, 4.5f);
    EXPECT_EQ(read.ghost[1].y, -6);
    EXPECT_EQ(read.ghost[1].angle, 7);
}

// A right checksum over a body no race records: only the field checks can catch it.
std::string Resealed(const ReplayRecord& record) { return replay_file::Encode(record); }

// Each case makes its bytes when called and names a piece of text the refusal must contain, so a
// file turned away for the wrong reason fails too. Several lambdas hold the good file by reference
// and copy it before altering it, which keeps the cases independent.
TEST(ReplayFile, DamagedOrForeignFilesAreRefusedWithOneLine) {
    const std::string good = replay_file::Encode(SomeRace());
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
        const char* says;
    };
    const Case cases[] = {
        {"an empty file", [] { return std::string(); }, "not a Dustrun replay"},
        {"another file", [] { return std::string("<?xml version=\"1.0\"?><Game/>"); }, "not a Dustrun replay"},
        {"another format", [&] { std::string b = good; b[8] = 9; return b; }, "format 9"},
        {"another game version", [] {
             ReplayRecord r = SomeRace();
             // The file is otherwise whole, and the refusal must name the version that recorded
             // it, not the one reading.
             r.gameVersion = "0.9.0";
             return replay_file::Encode(r);
         }, "recorded by Dustrun 0.9.0"},
        {"a cut-off file", [&] { return good.substr(0, good.size() - 5); }, "cut short"},
        {"a cut-off header", [&] { return good.substr(0, 12); }, "damaged"},
        {"bytes past the end", [&] { return good + "x"; }, "bytes past its end"},
        {"a changed byte", [&] { std::string b = good; b[b.size() - 20] ^= 0x40; return b; }, "checksum"},
        {"an action no race knows", [] {
             ReplayRecord r = SomeRace();
             // The count itself is used as an action, a value outside the known ones if they are
             // numbered from 0.
             r.inputs[1].action = static_cast<RaceAction>(kRaceActionCount);
             return Resealed(r);
         }, "a field holds"},
        {"inputs out of order", [] {
             ReplayRecord r = SomeRace();
             // The first input moves from frame 7401 to 7406, past the second at 7402, so the list
             // is no longer in ascending order.
             r.inputs[0].frame = 7406;
             return Resealed(r);
         }, "a field holds"},
        {"an impossible frame time", [] {
             ReplayRecord r = SomeRace();
             // A negative step is refused, while the round trip above shows that 0 still passes.
             r.frameSteps[2] = -1;
             return Resealed(r);
         }, "a field holds"},
    };
    for (const Case& c : cases) {
        ReplayRecord read;
        // A marker that Decode would overwrite if it filled the caller's record before finishing
        // its checks.
        read.label = "untouched";
        std::string refusal;
        EXPECT_FALSE(replay_file::Decode(c.bytes(), kVersion, read, refusal)) << c.what;
        EXPECT_NE(refusal.find(c.says), std::string::npos) << c.what << ": " << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << c.what;
        EXPECT_EQ(read.label, "untouched") << c.what << ": a refused file changes nothing";
    }
}

}  // namespace
