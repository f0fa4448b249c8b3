/*
 * Asks for the player's name without letting keys still held from the game answer the question.
 * The dialog filters the application's key events and passes on those whose press began in the
 * dialog, after a short wait from its opening. Ask() sets it up, places it near the notice and
 * reports the answer through a callback.
 */
#include "shell/play/NameDialog.h"

#include "platform/FocusRing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <chrono>

// A steady clock, so that setting the system time can't lengthen or cut the wait.
TNameDialog::TClock TNameDialog::SteadyClock() {
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

// Opened is read from Now, so Now has to be declared before it in the class.
TNameDialog::TNameDialog(QWidget* parent, TClock now)
    : QInputDialog(parent), Now(now ? std::move(now) : SteadyClock()), Opened(Now()) {
    // The keys go to whichever child has the focus: the application's filter sees them all.
    qApp->installEventFilter(this);
    TFocusRing::Follow(*this);
}

TNameDialog::~TNameDialog() {
    qApp->removeEventFilter(this);
}

bool TNameDialog::TakesKey(const QKeyEvent& key) {
    const bool press = key.type() == QEvent::KeyPress;
    // A press in this time isn't recorded either, so its later repeats and release are dropped as
    // well.
    if (Now() - Opened < KeyGateMs)
        return false;
    // This event precedes the key press, so a fresh key isn't in Pressed yet and is let through
    // without being recorded.
    if (key.type() == QEvent::ShortcutOverride)
        return Pressed.contains(key.key()) || !key.isAutoRepeat();
    if (press && !key.isAutoRepeat())
        Pressed.insert(key.key());
    const bool ours = Pressed.contains(key.key());
    // Releases marked as auto-repeat leave the key in Pressed, since it is still held down.
    if (key.type() == QEvent::KeyRelease && !key.isAutoRepeat())
        Pressed.remove(key.key());
    return ours; // a repeat or release of a key held from before is not the player's answer
}

bool TNameDialog::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
        type == QEvent::ShortcutOverride) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sees the events of the whole application; other windows keep their keys.
        if (widget && (widget == this || isAncestorOf(widget)) &&
            !TakesKey(static_cast<QKeyEvent&>(*event))) {
            event->accept();
            return true;
        }
    }
    return QInputDialog::eventFilter(watched, event);
}

QPoint NameDialogPlace(const QRect& notice, QSize size, const QRect& screen) {
    const int gap = 8;
    int x = notice.center().x() - size.width() / 2;
    int y = notice.bottom() + 1 + gap;
    // bottom() is the last row inside a rectangle, hence the + 1: a notice with bottom() 199 puts
    // the dialog at y 208. If it doesn't fit below, it goes above, and failing that to the
    // screen's lower edge.
    if (y + size.height() > screen.bottom() + 1) {
        const int above = notice.top() - gap - size.height();
        y = above >= screen.top() ? above : screen.bottom() + 1 - size.height();
    }
    // The inner max keeps the bounds in order for a dialog wider than the screen, which then
    // starts at the left edge.
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    y = std::max(y, screen.top());
    return {x, y};
}

// Returns at once; `done` gets the text later, or nullopt if the dialog was not accepted. The
// dialog deletes itself on closing, so the returned pointer is good only until then.
TNameDialog* TNameDialog::Ask(QWidget* owner, const QString& title, const QString& prompt,
                              const QString& suggested, const QRect& notice, TClock now,
                              std::function<void(const std::optional<QString>&)> done) {
    auto* dialog = new TNameDialog(owner, std::move(now));
    dialog->setObjectName(QStringLiteral("NameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(suggested);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done](int result) {
        done(result == QDialog::Accepted ? std::optional<QString>(dialog->textValue())
                                         : std::nullopt);
    });
    // The size has to be settled before the place is worked out from it.
    dialog->adjustSize();
    if (!notice.isEmpty()) {
        QScreen* screen = QGuiApplication::screenAt(notice.center());
        if (!screen)
            screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        dialog->move(NameDialogPlace(notice, dialog->size(), screen->availableGeometry()));
    }
    dialog->open();
    return dialog;
}
