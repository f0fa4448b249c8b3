#pragma once
// The Keys dialog: the game actions, each with up to three keys. Clicking a key cell waits
// for the new key; a key that another action or a fixed hotkey owns is refused with a message
// naming the owner. "Defaults" brings back the keys of the rules, Escape cancels (while
// waiting for a key it only stops waiting), OK gives the keys to the caller. A second tab
// sets the handling of held keys, with a strip to try it and its own "Defaults".
#include "game/Handling.h"
#include "shell/keys/KeyMap.h"

#include <QDialog>

class QLabel;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class THandlingTestField;

class TKeysDialog : public QDialog {
    Q_OBJECT
public:
    explicit TKeysDialog(const TKeyMap& keys, QWidget* parent = nullptr,
                         const THandling& handling = {});

    const TKeyMap& Keys() const { return FKeys; }
    // The handling as the tab shows it.
    THandling Handling() const;
    void SetHandling(const THandling& handling);
    QTabWidget* Tabs() const { return FTabs; }
    // The message under the table (refusals, what to do next).
    QString Message() const;
    QTableWidget* Table() const { return FTable; }
    // The cell that waits for a key, or (-1, -1).
    int WaitingRow() const { return FRow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void StartWaiting(int row, int column);
    void StopWaiting(const QString& message);
    // A key pressed for the waiting cell: taken, or refused with the reason.
    void Take(int key, Qt::KeyboardModifiers modifiers);
    void ClearChosen();
    QWidget* MakeHandlingTab(const THandling& handling);

    TKeyMap FKeys;
    QTableWidget* FTable = nullptr;
    QLabel* FMessage = nullptr;
    QTabWidget* FTabs = nullptr;
    QSpinBox* FShiftDelay = nullptr;
    QSpinBox* FShiftRepeat = nullptr;
    QSpinBox* FFallFast = nullptr;
    THandlingTestField* FTestField = nullptr;
    int FRow = -1, FColumn = -1;
};
