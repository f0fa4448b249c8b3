// The guide F1 opens, by the language guide alone on language files in a temporary folder.
#include "shell/desktop/LanguageGuide.h"
#include "platform/IniFile.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// F1 opens the guide a language names beside its file; a guide that is missing, lies in
// another folder (also through a link beside the language file) or is not a text file leaves
// F1 with ReadMe.txt (a language file must not make F1 open just anything).
TEST(LanguageGuide, TheLanguagesOwnGuideOnlyBesideIt) {
    const TTempFolder files;
    const QString guide = files.Write(QStringLiteral("Anleitung.txt"), "Hallo");
    files.Write(QStringLiteral("run.sh"), "#!/bin/sh\n");
    const TTempFolder elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.Write(QStringLiteral("secret.txt"), "secret"),
                            files.FilePath(QStringLiteral("Link.txt"))));
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/etc/hostname"), files.FilePath(QStringLiteral("Host.txt"))));
    ASSERT_TRUE(QFile::link(guide, files.FilePath(QStringLiteral("Alias.txt"))));
    const QString exePath = elsewhere.Path() + QStringLiteral("/program/");
    struct TCase {
        const char* ReadMe;
        bool Own;
    };
    const TCase cases[] = {
        {"Anleitung.txt", true},
        {"Missing.txt", false},
        {"../Anleitung.txt", false},
        {"run.sh", false},
        {"", false},
        {"Link.txt", false},
        {"Host.txt", false},
        {"Alias.txt", true}, // a link that stays beside the language file
    };
    TLanguageGuide read; // one for all, as the window keeps one for every language it reads
    for (const TCase& c : cases) {
        const QString language = files.Write(QStringLiteral("lang.ini"),
                                             QByteArray("[Language]\nReadMe=") + c.ReadMe + '\n');
        read.Read(TMemIniFile(language), language);
        if (c.Own)
            EXPECT_EQ(read.File(exePath), QFileInfo(guide).canonicalFilePath()) << c.ReadMe;
        else
            EXPECT_EQ(read.File(exePath), exePath + QStringLiteral("ReadMe.txt")) << c.ReadMe;
    }
}

} // namespace
