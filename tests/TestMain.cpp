// Test entry point: a QApplication on the offscreen platform, so that timers, fonts and
// widgets work without a display, and a runtime folder where the environment gives none
// (PulseAudio's client would otherwise leave a new pulse-* folder in /tmp for every run).
#include "platform/QtTranslations.h"
#include "platform/TextTable.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The texts in use belong to the process: a test that loads a language leaves English behind
// for the next one.
class TEnglishAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!QtTranslationsLocale().isEmpty())
            UseQtTranslations(QString());
        TTexts::Current().Reset();
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TEnglishAfterEachTest);
    return RUN_ALL_TESTS();
}
