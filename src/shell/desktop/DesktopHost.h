#pragma once
// What the main window asks of the desktop: opening files and addresses, the file manager,
// starting programs, and the file and font dialogs. The window holds one; tests put in one
// that records the requests instead of opening anything.
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The player's answer when layout edits that were not saved would be lost.
enum class TUnsavedChoice { Save, Discard, Cancel };

class TDesktopHost {
public:
    virtual ~TDesktopHost() = default;
    // A file in its associated program, an address in the browser or mail program; false
    // when the desktop has nothing to open it with.
    virtual bool Open(const QString& pathOrAddress);
    // An existing file shown selected in a file-manager window.
    virtual void Select(const QString& path);
    // The properties dialog of an existing file.
    virtual void Properties(const QString& path);
    // A context menu for an existing file at a screen point.
    virtual void ContextMenu(QWidget* owner, QPoint globalPos, const QString& path);
    // Starts a program with an argument list (never through a shell); false when it failed.
    virtual bool Start(const QString& program, const QStringList& arguments, const QString& folder);
    // File dialogs for theme and language files; empty when cancelled.
    virtual QString AskOpenFile(QWidget* owner, const QString& folder, const QString& title);
    virtual QString AskSaveFile(QWidget* owner, const QString& folder, const QString& title);
    // File dialogs for theme packages: the open dialog offers theme files too when asked,
    // the save dialog starts with `name`; empty when cancelled.
    virtual QString AskOpenPackage(QWidget* owner, const QString& folder, const QString& title,
                                   bool themesToo);
    virtual QString AskSavePackage(QWidget* owner, const QString& folder, const QString& title,
                                   const QString& name);
    // A question answered yes or no (plain text); false when the box is closed.
    virtual bool AskYesNo(QWidget* owner, const QString& text);
    // A file dialog for replay files (`filter` names them): one to open, or one to save as.
    virtual QString AskReplayFile(QWidget* owner, const QString& folder, const QString& title,
                                  const QString& filter, bool save);
    // The font dialog starting from `initial`; nothing when cancelled.
    virtual std::optional<QFont> AskFont(QWidget* owner, const QFont& initial);
    // Whether to save the layout edits that were not saved, throw them away or stay.
    virtual TUnsavedChoice AskUnsavedLayout(QWidget* owner);
};
