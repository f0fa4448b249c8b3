/*
 * Carries out the shell's requests through Qt and the session bus. Opening goes through
 * ShellTarget, which only classifies its argument, and ShellOpen, which acts on the answer.
 * Showing a file or its properties is an asynchronous call to the file manager, with the
 * containing folder as the fallback. The window helpers split the same way: MoveWindowPos computes
 * a position from rectangles alone, and MoveWindowEx applies it to a real window.
 */
#include "shell/desktop/ShellUtils.h"

#include "platform/WindowPlacement.h"
#include "shell/texts/ShellTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

QString GetPathStr(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool FileOrDirectory(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool CorrectFile(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // The suffix is what follows the last dot, so "Dark.INI" passes and "dark.ini.bak" does not;
    // isFile turns down a folder with such a name.
    return info.suffix().toLower() == QLatin1String("ini") && info.isFile();
}

TShellTarget ShellTarget(const QString& pathOrAddress) {
    // What exists on disk wins over every other reading, so a file named like a program or an
    // address is opened as a file. The path is made absolute because a file URL cannot depend on
    // the current folder.
    if (FileOrDirectory(pathOrAddress))
        return {TShellTarget::OpenUrl,
                QUrl::fromLocalFile(QFileInfo(pathOrAddress).absoluteFilePath()),
                {}};
    const QString text = pathOrAddress.trimmed();
    if (text.isEmpty())
        return {};
    // Only the kinds of address the program opens: web pages and mail links.
    static const QStringList Schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    // A bare word such as "kate" also parses as a valid URL, but with an empty scheme, so it is
    // not in the list and falls through to the program search below.
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && Schemes.contains(url.scheme().toLower()))
        return {TShellTarget::OpenUrl, url, {}};
    // Without a scheme such text failed the test above, so https is put in front.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return {TShellTarget::OpenUrl, QUrl(QStringLiteral("https://") + text), {}};
    // A bare program name is looked up on the search path; anything else does not exist.
    if (!text.contains(QLatin1Char('/'))) {
        const QString program = QStandardPaths::findExecutable(text);
        if (!program.isEmpty())
            return {TShellTarget::StartProgram, {}, program};
    }
    return {};
}

bool ShellOpen(const QString& pathOrAddress) {
    const TShellTarget target = ShellTarget(pathOrAddress);
    // Nothing is the default kind, so an argument that matched no rule reaches the final return
    // false.
    if (target.What == TShellTarget::OpenUrl)
        return QDesktopServices::openUrl(target.Address);
    if (target.What == TShellTarget::StartProgram)
        return QProcess::startDetached(target.Program, {}); // an argument list: no shell
    return false;
}

void ShellOpenEx(const QString& path) {
    if (CorrectFile(path))
        ShellOpen(path);
}

namespace {

void OpenContainingFolder(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Calls a method of the freedesktop file-manager interface with the file's URI; when no file
// manager answers, the containing folder is opened instead.
void FileManagerCall(const QString& method, const QString& path) {
    if (!FileOrDirectory(path))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus there is nobody to ask, so the fallback comes at once.
    if (!bus.isConnected()) {
        OpenContainingFolder(path);
        return;
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), method);
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
    // The interface takes a list of URIs, so the single one is wrapped in a list.
    message << QStringList{uri} << QString();
    // Asynchronous, so a file manager that takes its time to start never blocks the game.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, 10000), qApp);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [path](QDBusPendingCallWatcher* w) {
                         if (w->isError())
                             OpenContainingFolder(path);
                         w->deleteLater();
                     });
}

QString Tr(const char* key) {
    return ShellText("Menu", key);
}

} // namespace

void SelectFileInExplorer(const QString& path) {
    FileManagerCall(QStringLiteral("ShowItems"), path);
}

void ShowProperties(const QString& path) {
    FileManagerCall(QStringLiteral("ShowItemProperties"), path);
}

QMenu* CreateICM(QWidget* owner, const QString& path) {
    if (!FileOrDirectory(path))
        return nullptr;
    auto* menu = new QMenu(owner);
    // Each action copies the path, since the menu can outlive the caller's string; the actions go
    // away with the menu.
    menu->addAction(Tr("ShellOpen"), menu, [path] { ShellOpen(path); });
    menu->addAction(Tr("ShellShow"), menu, [path] { SelectFileInExplorer(path); });
    menu->addAction(Tr("ShellProperties"), menu, [path] { ShowProperties(path); });
    menu->addSeparator();
    menu->addAction(Tr("ShellCopyPath"), menu, [path] {
        QGuiApplication::clipboard()->setText(
            QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    });
    return menu;
}

void ShowICM(QWidget* owner, QPoint globalPos, const QString& path) {
    QMenu* menu = CreateICM(owner, path);
    if (!menu)
        return;
    // exec() returns once the menu has closed, and the chosen action has run by then, so the menu
    // can be deleted here instead of piling up under its owner.
    menu->exec(globalPos);
    delete menu;
}

void WinControlToBuffer(QWidget* control) {
    if (!control)
        return;
    // Painted at one device pixel per pixel, so a scaled screen still gives the theme's own
    // size (grab() would give the screen's device pixels).
    QImage image(control->size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // A new QImage holds undefined pixels, and the widget may not paint all of them.
    image.fill(Qt::black);
    control->render(&image);
    // A widget with no width or height gives a null image; the clipboard then keeps what it had.
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

std::optional<QPoint> MoveWindowPos(const QRect& frame, const QRect& desktop, const QRect& screen,
                                    bool force) {
    // Edges that merely touch count as visible: on a desktop 1920 wide starting at 0, a frame at x
    // = 1920 stays where it is and one at 1921 is moved.
    const bool maybeVisible =
        frame.x() <= desktop.x() + desktop.width() && frame.y() <= desktop.y() + desktop.height() &&
        frame.x() + frame.width() >= desktop.x() && frame.y() + frame.height() >= desktop.y();
    if (maybeVisible && !force)
        return std::nullopt;
    // An 800x600 frame on a 1920x1080 screen at the origin goes to (560, 240). For a frame 2000
    // wide the half difference is -40, and max() makes it 0, so the left edge stays on the screen.
    return QPoint(screen.x() + std::max(0, (screen.width() - frame.width()) / 2),
                  screen.y() + std::max(0, (screen.height() - frame.height()) / 2));
}

void MoveWindowEx(QWidget* window, bool force) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!window || !primary || !CanPlaceWindows())
        return; // where windows cannot be placed, the compositor keeps them on screen
    // Visible anywhere on the desktop (all screens) counts; centring is on the primary screen.
    const auto pos = MoveWindowPos(window->frameGeometry(), primary->virtualGeometry(),
                                   primary->geometry(), force);
    if (!pos)
        return;
    window->move(*pos);
    window->update();
}

void ShowWindowEx(QWidget* window, bool toFront, bool recentre) {
    if (!window)
        return;
    // Clears only the minimized flag. A maximized flag beside it survives, and the next test needs
    // it to bring the window back maximized.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized); // back as it was
    if (window->isMaximized())
        window->showMaximized();
    else
        window->showNormal();
    if (recentre)
        MoveWindowEx(window, false);
    if (toFront) {
        window->raise();
        window->activateWindow();
    }
}

void BeginScreenUpdate(QWidget* window) {
    // This is a plain switch, not a counter: with nested pairs the first EndScreenUpdate already
    // turns painting on again.
    if (window)
        window->setUpdatesEnabled(false);
}

void EndScreenUpdate(QWidget* window) {
    if (window)
        window->setUpdatesEnabled(true);
}

bool CtrlKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool ShiftKeyDown() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}
