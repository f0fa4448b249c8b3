#pragma once
// Theme and language files dragged onto the window.
#include <QObject>
#include <QStringList>
#include <functional>

class QMimeData;
class QWidget;

// The local files among the dragged data, in their order.
QStringList GetFileNames(const QMimeData* data);
// Whether the list holds a usable theme or language file, or a replay file.
bool DropAllowed(const QStringList& names);
// A file named as a replay (.stakkato-replay) that exists.
bool ReplayFileName(const QString& name);

// Theme and language files dropped on a window: with Shift held each usable file is taken as
// a language file, else the first theme file that opens ends the drop (the window is then
// closing: one new instance is enough).
class TFileDropTarget : public QObject {
public:
    explicit TFileDropTarget(QWidget& window);

    std::function<void(const QString& file)> OnLanguage;
    std::function<bool(const QString& file)> OnTheme; // whether the theme opened
    // A replay file dropped: the first one plays, and ends the drop.
    std::function<void(const QString& file)> OnReplay;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& Window;
    bool DropOK = false; // the dragged files include a usable one
};
