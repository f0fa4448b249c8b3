#pragma once
// Theme and language files dragged onto the window.
#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// The local files among the dragged data, in their order.
QStringList GetFileNames(const QMimeData* data);
// Whether the list holds a usable theme or language file, a theme package or a replay file.
bool DropAllowed(const QStringList& names);
// Whether a dropped file is a theme package.
bool DroppedPackage(const QString& name);
// A file named as a replay (.stakkato-replay) that exists.
bool ReplayFileName(const QString& name);

// Theme and language files dropped on a window: a theme package is installed (and ends the
// drop); with Shift held each usable file is taken as a language file, else the first theme
// file that opens ends the drop (the window is then
// closing: one new instance is enough).
class TFileDropTarget : public QObject {
public:
    explicit TFileDropTarget(QWidget& window);

    std::function<void(const QString& file)> OnLanguage;
    std::function<bool(const QString& file)> OnTheme;   // whether the theme opened
    std::function<void(const QString& file)> OnPackage; // a theme package to install
    // A replay file dropped: the first one plays, and ends the drop.
    std::function<void(const QString& file)> OnReplay;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    bool DropOK = false; // the dragged files include a usable one
};
