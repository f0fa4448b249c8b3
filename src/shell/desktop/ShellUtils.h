#pragma once
// Stateless helpers for files, the desktop and windows: path tests, opening files and
// addresses, showing a file in the file manager, a small context menu for a file, a window
// screenshot to the clipboard, listing a folder, and keeping a window on screen.
#include "platform/FileList.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

class QMenu;
class QWidget;

// Appends "/" unless the path is empty or already ends with one.
QString GetPathStr(const QString& path);
// A file or a folder of that name exists.
bool FileOrDirectory(const QString& path);
// An existing file whose extension, in lower case, is ".ini": a usable theme or language file.
bool CorrectFile(const QString& path);

// What ShellOpen does with its argument.
struct TShellTarget {
    enum Kind { Nothing, OpenUrl, StartProgram };
    Kind What = Nothing;
    QUrl Address;    // for OpenUrl: a web or mail address, or a local file
    QString Program; // for StartProgram: the executable found on the search path
};
TShellTarget ShellTarget(const QString& pathOrAddress);

// Opens a file or folder with its associated program, a web address in the browser, a mail
// link in the mail program, or starts a program named by itself (never through a shell).
// False when there was nothing to open or nothing on the desktop opened it.
bool ShellOpen(const QString& pathOrAddress);
// ShellOpen, but only for a usable theme or language file.
void ShellOpenEx(const QString& path);
// Shows an existing file or folder selected in a file-manager window; without a file manager
// service the containing folder is opened instead.
void SelectFileInExplorer(const QString& path);
// Asks the file manager for the properties dialog of an existing file or folder; without one
// the containing folder is opened instead.
void ShowProperties(const QString& path);
// A context menu for an existing file or folder at a screen point: Open, Show in folder,
// Properties, Copy path.
void ShowICM(QWidget* owner, QPoint globalPos, const QString& path);
// The menu that ShowICM shows, owned by the caller; nullptr when nothing of that name exists.
QMenu* CreateICM(QWidget* owner, const QString& path);

// Copies a picture of the widget's client area to the clipboard.
void WinControlToBuffer(QWidget* control);

// Where MoveWindowEx puts a window with the frame rectangle frame: nowhere when it may be
// partly visible on the desktop and force is false, else centred on the screen rectangle
// (never left of or above it).
std::optional<QPoint> MoveWindowPos(const QRect& frame, const QRect& desktop, const QRect& screen,
                                    bool force);
// Centres a window on the primary screen when it is off the desktop, or always when forced.
void MoveWindowEx(QWidget* window, bool force);
// Restores a minimized window, else shows it maximized or normally as it was; then keeps it
// on screen if asked and brings it to the front if asked.
void ShowWindowEx(QWidget* window, bool toFront, bool recentre);

// Switch a window's repainting off and on again around a batch of changes.
void BeginScreenUpdate(QWidget* window);
void EndScreenUpdate(QWidget* window);

// Whether Ctrl or Shift is held now (the keyboard's state, not that of an event).
bool CtrlKeyDown();
bool ShiftKeyDown();
