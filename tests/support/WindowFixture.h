#pragma once
// A main window for tests: the settings folder redirected (and restored), theme files in a
// temporary folder, the animation pauses instant, and components found by their names.
#include "platform/Delay.h"
#include "shell/window/MainUnit.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <memory>

class MainWindowFixture : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Files;
    std::unique_ptr<TMainForm> Form;

    void SetUp() override {
        SetSleepFunction([](int) {});
    }
    void TearDown() override {
        Form.reset();
        SetSleepFunction({});
    }

    // Writes a theme or language file and returns its path.
    QString Write(const QString& name, const QByteArray& text) const {
        return Files.Write(name, text);
    }
    // A new window started with these arguments (after the program's name), shown.
    void Start(const QStringList& args) {
        Form = std::make_unique<TMainForm>();
        Prepare(*Form);
        Form->FormCreate(QStringList{QStringLiteral("stakkato")} + args);
        Form->show();
    }
    // Called between making the window and starting it (to replace a piece's hooks).
    virtual void Prepare(TMainForm&) {}

    template <class T> T* Find(const char* name) const {
        T* child = Form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
};
