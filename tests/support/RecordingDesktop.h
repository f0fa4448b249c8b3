#pragma once
// A desktop for window tests: it records what the window asks to open, show or start, and
// answers the file and font dialogs with prepared values instead of showing them.
#include "shell/desktop/DesktopHost.h"

#include <QStringList>

struct TDesktopLog {
    QStringList Calls;  // "open <x>", "select <x>", "properties <x>", "menu <x> at X,Y",
                        // "start <program> <args...> in <folder>"
    QString OpenAnswer; // the file the open dialog "chooses" (empty: cancelled)
    QString SaveAnswer; // likewise for the save dialog
    QString SaveFolder; // the folder the last save dialog started in
    std::optional<QFont> FontAnswer;
    int Dialogs = 0;    // file and font dialogs asked for
    QStringList Titles; // the file dialogs' titles, in order
    bool StartSucceeds = false;
    // The question about unsaved layout edits: how often it was asked, of which owner, and
    // the answer it "gets" (Discard: closing goes on as it did before there was a question).
    int Questions = 0;
    QWidget* QuestionOwner = nullptr;
    TUnsavedChoice UnsavedAnswer = TUnsavedChoice::Discard;
    bool OpenSucceeds = true; // false: the desktop has nothing to open a file with
    // Yes-or-no questions: their texts, in order, and the answer each gets.
    QStringList YesNoQuestions;
    bool YesNoAnswer = false;
};

class TRecordingDesktop : public TDesktopHost {
public:
    explicit TRecordingDesktop(TDesktopLog& log) : Log(log) {}

    bool Open(const QString& x) override {
        Log.Calls << QStringLiteral("open ") + x;
        return Log.OpenSucceeds;
    }
    void Select(const QString& x) override { Log.Calls << QStringLiteral("select ") + x; }
    void Properties(const QString& x) override { Log.Calls << QStringLiteral("properties ") + x; }
    void ContextMenu(QWidget*, QPoint at, const QString& x) override {
        Log.Calls << QStringLiteral("menu %1 at %2,%3").arg(x).arg(at.x()).arg(at.y());
    }
    bool Start(const QString& program, const QStringList& args, const QString& folder) override {
        Log.Calls << (QStringList{QStringLiteral("start"), program} + args +
                      QStringList{QStringLiteral("in"), folder})
                         .join(u' ');
        return Log.StartSucceeds;
    }
    QString AskOpenFile(QWidget*, const QString&, const QString& title) override {
        Log.Titles << title;
        ++Log.Dialogs;
        return Log.OpenAnswer;
    }
    QString AskSaveFile(QWidget*, const QString& folder, const QString& title) override {
        Log.Titles << title;
        ++Log.Dialogs;
        Log.SaveFolder = folder;
        return Log.SaveAnswer;
    }
    QString AskOpenPackage(QWidget* owner, const QString& folder, const QString& title,
                           bool) override {
        return AskOpenFile(owner, folder, title);
    }
    QString AskSavePackage(QWidget* owner, const QString& folder, const QString& title,
                           const QString&) override {
        return AskSaveFile(owner, folder, title);
    }
    bool AskYesNo(QWidget*, const QString& text) override {
        Log.YesNoQuestions << text;
        return Log.YesNoAnswer;
    }
    std::optional<QFont> AskFont(QWidget*, const QFont&) override {
        ++Log.Dialogs;
        return Log.FontAnswer;
    }
    TUnsavedChoice AskUnsavedLayout(QWidget* owner) override {
        ++Log.Questions;
        Log.QuestionOwner = owner;
        return Log.UnsavedAnswer;
    }

private:
    TDesktopLog& Log;
};
