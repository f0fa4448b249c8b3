// Captions and menu texts from theme and language files.
#include "shell/MainUnit.h"

#include "platform/IniFile.h"
#include "shell/BootFile.h"

#include <QFileInfo>

namespace {
const char* const ButtonSections[ButtonCount] = {"Start", "Pause", "Up",       "Left",  "Right",
                                                 "Down",  "Space", "Minimize", "Close", "Menu"};
const char* const TextSections[CaptionCount] = {"Score",     "Lines", "Level",   "Life",
                                                "HighScore", "Next",  "Stakkato"};

// A caption key: its default is the section's own name, and an empty value means that too.
QString ReadCaption(const TMemIniFile& ini, const QString& section, const QString& name) {
    const QString caption = ini.ReadString(section, QStringLiteral("Caption"), name);
    return caption.isEmpty() ? name : caption;
}
} // namespace

void TMainForm::LoadCaptions(const TMemIniFile& ini) {
    for (int i = 0; i < ButtonCount; ++i) {
        const QString name = QString::fromLatin1(ButtonSections[i]);
        Buttons[i]->setText(ReadCaption(ini, QStringLiteral("Button") + name, name));
    }
    for (int i = 0; i < CaptionCount; ++i) {
        const QString name = QString::fromLatin1(TextSections[i]);
        Captions[i]->SetCaption(ReadCaption(ini, QStringLiteral("Text") + name, name));
    }
}

void TMainForm::LoadMenuW(QAction* item, const QString& key, const TMemIniFile& ini) {
    const QString value = ini.ReadString(QStringLiteral("PopupMenu"), key, item->statusTip());
    if (!value.isEmpty())
        item->setStatusTip(value);
    item->setText(item->statusTip());
}

void TMainForm::LoadPM(const TMemIniFile& ini) {
    LoadMenuW(StartMI, QStringLiteral("Start"), ini);
    LoadMenuW(PauseMI, QStringLiteral("Pause"), ini);
    LoadMenuW(InitialLevelMI->menuAction(), QStringLiteral("InitialLevel"), ini);
    LoadMenuW(StyleMI->menuAction(), QStringLiteral("Style"), ini);
    LoadMenuW(ToolsMI->menuAction(), QStringLiteral("Tools"), ini);
    LoadMenuW(MinimizeMI, QStringLiteral("Minimize"), ini);
    LoadMenuW(CloseMI, QStringLiteral("Close"), ini);
}

void TMainForm::LoadLangFile(const QString& fileName) {
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        const TMemIniFile ini(fileName);
        LoadCaptions(ini);
        LoadPM(ini);
    }
    if (fileName != LangFile) {
        LangFile = fileName;
        StoreLanguage(fileName);
    }
}
