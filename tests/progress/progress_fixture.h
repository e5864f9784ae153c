// A headless engine with an empty in-memory preference store, and a scratch data folder.
#pragma once

#include "engine/engine_fixture.h"
#include "engine/prefs/preferences.h"
#include "progress/progress.h"

#include <unistd.h>

#include <filesystem>
#include <string>

class ProgressTest : public EngineTest {
protected:
    ~ProgressTest() override {
        // Closed before its folder goes.
        engine::ClosePreferences();
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
    }

    // A fresh folder of this test's own.
    const std::filesystem::path& DataDir() {
        if (dataDir_.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            dataDir_ = std::filesystem::temp_directory_path() /
                       ("dustrun-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
            std::filesystem::remove_all(dataDir_);
        }
        return dataDir_;
    }

    // Destroys the singleton, as a new launch would find it: not yet made.
    void DropProgress() {
        engine::Destroy(&Progress::GetInstance()->gameObject());
        Frames(1);
    }

    std::filesystem::path dataDir_;
};
