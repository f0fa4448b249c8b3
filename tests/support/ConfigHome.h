#pragma once
// Points the user's configuration folder at a fresh temporary folder for each test, so the
// settings file is never the real one; restored after the test.
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <memory>

class ConfigHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings = std::make_unique<TRedirectedSettings>();
        ASSERT_FALSE(Settings->HomePath().isEmpty());
    }
    void TearDown() override { Settings.reset(); }

    QString HomePath() const { return Settings->HomePath(); }
    QString SettingsFolder() const { return Settings->SettingsFolder(); }

private:
    std::unique_ptr<TRedirectedSettings> Settings;
};
