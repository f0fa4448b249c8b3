#pragma once
// The name question at the end of a game. The player is usually still pressing game keys when
// the game ends: keys pressed in the first KeyGateMs after the dialog opened, and keys held
// from before (their repeats) until they are let go, do not reach it. Enter keeps the
// suggested name; Escape and Cancel decline.
#include <QInputDialog>
#include <QSet>
#include <functional>
#include <optional>

// Where a dialog of `size` (its frame) stands: centred under `notice` (the notice's rectangle
// on screen) and inside `screen`; above the notice when there is no room under it, and at the
// screen's bottom edge when there is none above either.
QPoint NameDialogPlace(const QRect& notice, QSize size, const QRect& screen);

class TNameDialog : public QInputDialog {
public:
    // Milliseconds on a clock that only goes forward; tests drive their own.
    using TClock = std::function<qint64()>;
    static constexpr qint64 KeyGateMs = 500;

    explicit TNameDialog(QWidget* parent, TClock now = {});
    // Opens the question, not modal for the program (the window stays drawn), below
    // `notice` (on screen; empty: where Qt puts it). `done` gets the name, or nothing when the
    // player declined.
    static TNameDialog* Ask(QWidget* owner, const QString& title, const QString& prompt,
                            const QString& suggested, const QRect& notice, TClock now,
                            std::function<void(const std::optional<QString>&)> done);
    ~TNameDialog() override;
    static TClock SteadyClock();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether a key event for this dialog is let through.
    bool TakesKey(const class QKeyEvent& key);

    TClock Now;
    qint64 Opened = 0;
    QSet<int> Pressed; // keys pressed since the gate opened and not yet let go
};
