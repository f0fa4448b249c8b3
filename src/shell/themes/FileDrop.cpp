/*
 * Turns files dropped on a window into calls of OnPackage, OnReplay, OnLanguage or OnTheme. The
 * object filters the window's events: entering decides once whether the drag is welcome and keeps
 * that in DropOK, which the move and drop events then read. The drop goes through the files in
 * order, testing for package, replay and then theme or language file.
 */
#include "shell/themes/FileDrop.h"

#include "shell/desktop/ShellUtils.h"
#include "shell/themes/ThemeInstall.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>

QStringList GetFileNames(const QMimeData* data) {
    QStringList names;
    if (!data || !data->hasUrls())
        return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            names << url.toLocalFile();
    return names;
}

bool ReplayFileName(const QString& name) {
    const QFileInfo info(name);
    // The suffix is what follows the last dot, in any letter case; isFile turns away folders and
    // names that do not exist.
    return info.suffix().toLower() == QLatin1String("stakkato-replay") && info.isFile();
}

bool DropAllowed(const QStringList& names) {
    // One usable file is enough, as the drop skips the others; an empty list gives false.
    return std::any_of(names.begin(), names.end(), [](const QString& n) {
        return CorrectFile(n) || DroppedPackage(n) || ReplayFileName(n);
    });
}

bool DroppedPackage(const QString& name) {
    return IsThemePackageFile(name) && QFileInfo(name).isFile();
}

TFileDropTarget::TFileDropTarget(QWidget& window) : Window(window) {
    window.installEventFilter(this);
}

bool TFileDropTarget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QStringList names = GetFileNames(enter->mimeData());
        DropOK = !names.isEmpty() && DropAllowed(names);
        if (DropOK)
            enter->acceptProposedAction();
        else
            enter->ignore();
        // True ends the event here, so the window's own drag handlers do not see it.
        return true;
    }
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (DropOK)
            move->acceptProposedAction();
        else
            move->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList names = GetFileNames(drop->mimeData());
        if (DropOK)
            drop->acceptProposedAction();
        for (const QString& name : names) {
            // A theme package installs (its questions follow): one is enough for a drop.
            if (DroppedPackage(name) && OnPackage) {
                OnPackage(name);
                break;
            }
            // A replay plays: the first one ends the drop.
            if (ReplayFileName(name) && OnReplay) {
                OnReplay(name);
                break;
            }
            if (!CorrectFile(name))
                continue;
            // Shift makes the file a language file, whether the keyboard state or the drop event
            // reports it. Several files are then loaded in turn.
            if (ShiftKeyDown() || (drop->modifiers() & Qt::ShiftModifier)) {
                if (OnLanguage)
                    OnLanguage(name);
            } else if (OnTheme && OnTheme(name)) {
                // With two theme files, the second is opened only if OnTheme returned false for
                // the first.
                break; // the window is closing; one new instance is enough
            }
        }
        return true;
    }
    default:
        return false;
    }
}
