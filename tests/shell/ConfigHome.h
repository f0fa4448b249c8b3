#pragma once
// Points the user's configuration folder at a fresh temporary folder for each test, so the
// settings file is never the real one.
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ConfigHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Home.isValid());
        Saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", Saved); }

    QString HomePath() const { return Home.path(); }
    QString SettingsFolder() const { return Home.path() + "/Stakkato"; }

    QTemporaryDir Home;
    QByteArray Saved;
};
