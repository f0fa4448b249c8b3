/*
 * Edits a copy of the key map in a table, one row per action, and the handling in three spin
 * boxes. Choosing a key cell stores its row and column; while they are set, the table's event
 * filter hands the next real key press to the check that stores or refuses it, and both outcomes
 * end the waiting. A row of -1 means that no cell waits. Each change to the map is followed by a
 * refill of the table, so the cells mirror the map and are never read back. The caller fetches the
 * results through the getters.
 */
#include "shell/input/KeysDialog.h"

#include "platform/FocusRing.h"
#include "shell/input/HandlingTestField.h"
#include "shell/keys/FixedKeys.h"
#include "shell/keys/KeyTexts.h"
#include "shell/texts/ShellTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Keys that only change others: the dialog waits for the key they go with.
bool ModifierOnly(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

QString ShownName(QKeyCombination key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString Text(const char* key) {
    return ShellText("KeysDialog", key);
}

} // namespace

TKeysDialog::TKeysDialog(const TKeyMap& keys, QWidget* parent, const THandling& handling)
    : QDialog(parent), FKeys(keys) {
    setObjectName(QStringLiteral("KeysDialog"));
    setWindowTitle(Text(KeyTexts::DialogTitle));
    // The row number doubles as the action's index, and column 0 holds the name, so key slot n of
    // an action sits in column n + 1.
    FTable = new QTableWidget(GameActionCount, 1 + MaxActionKeys, this);
    FTable->setObjectName(QStringLiteral("KeysTable"));
    FTable->setAccessibleName(windowTitle()); // the table is what the dialog is about
    FTable->setTabKeyNavigation(false);       // Tab leaves the table for the buttons
    QStringList headers{Text(KeyTexts::ActionColumn)};
    for (int c = 1; c <= MaxActionKeys; ++c)
        headers << Text(KeyTexts::KeyColumn).arg(c);
    FTable->setHorizontalHeaderLabels(headers);
    FTable->verticalHeader()->hide();
    // A double click or a typed character would otherwise open a text editor inside the cell.
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The action names take what they need; the key columns share the rest, so a new key
    // has room to show.
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FTable->installEventFilter(this);
    connect(FTable, &QTableWidget::cellClicked, this, &TKeysDialog::StartWaiting);

    FMessage = new QLabel(Text(KeyTexts::Hint), this);
    FMessage->setObjectName(QStringLiteral("KeysMessage"));
    FMessage->setTextFormat(Qt::PlainText); // key names are no markup
    FMessage->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* defaults =
        buttons->addButton(Text(KeyTexts::Defaults), QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("DefaultsButton"));
    QPushButton* clear = buttons->addButton(Text(KeyTexts::ClearKey), QDialogButtonBox::ActionRole);
    clear->setObjectName(QStringLiteral("ClearKeyButton"));
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setAutoDefault(false); // Return is a key to choose, not a button to press
    // Return outside the table accepts (in the table it chooses a key cell).
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Resets the keys alone; the handling has its own button. The waiting ends as well, so the
    // next key press does not land in a map that has just been reset.
    connect(defaults, &QPushButton::clicked, this, [this] {
        FKeys = TKeyMap();
        StopWaiting(Text(KeyTexts::Hint));
        Fill();
    });
    connect(clear, &QPushButton::clicked, this, &TKeysDialog::ClearChosen);

    auto* keysPage = new QWidget(this);
    auto* keysLayout = new QVBoxLayout(keysPage);
    keysLayout->addWidget(FTable);
    keysLayout->addWidget(FMessage);
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("KeysTabs"));
    FTabs->addTab(keysPage, Text(KeyTexts::KeysTab));
    FTabs->addTab(MakeHandlingTab(handling), Text(KeyTexts::HandlingTab));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs);
    layout->addWidget(buttons);
    Fill();
    resize(560, 360);
    TFocusRing::Follow(*this);
}

// Builds the second tab and fills it with the given handling. The page owns the boxes and the
// strip through their parent, and the members just point to them.
QWidget* TKeysDialog::MakeHandlingTab(const THandling& handling) {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("HandlingPage"));
    auto* form = new QFormLayout(page);
    const auto spin = [&](const char* name, const char* label, int low, int high) {
        auto* box = new QSpinBox(page);
        box->setObjectName(QLatin1String(name));
        box->setRange(low, high);
        box->setSuffix(QLatin1Char(' ') + Text(KeyTexts::Milliseconds));
        box->setAccessibleName(Text(label));
        form->addRow(Text(label), box);
        return box;
    };
    FShiftDelay = spin("ShiftDelayBox", KeyTexts::ShiftDelay, MinShiftDelay, MaxShiftDelay);
    FShiftRepeat = spin("ShiftRepeatBox", KeyTexts::ShiftRepeat, MinShiftRepeat, MaxShiftRepeat);
    FFallFast = spin("FallFastBox", KeyTexts::FallFast, MinFallFast, MaxFallFast);
    auto* hint = new QLabel(Text(KeyTexts::HandlingHint), page);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    form->addRow(hint);
    FTestField = new THandlingTestField(page);
    FTestField->setObjectName(QStringLiteral("HandlingTestField"));
    FTestField->setAccessibleName(Text(KeyTexts::TestField));
    auto* tryIt = new QLabel(Text(KeyTexts::TestField), page);
    tryIt->setTextFormat(Qt::PlainText);
    tryIt->setWordWrap(true);
    form->addRow(tryIt);
    form->addRow(FTestField);
    auto* defaults = new QPushButton(Text(KeyTexts::Defaults), page);
    defaults->setObjectName(QStringLiteral("HandlingDefaultsButton"));
    // Push buttons in a dialog are auto-default, so Return could press this one instead of OK.
    defaults->setAutoDefault(false);
    form->addRow(defaults);
    connect(defaults, &QPushButton::clicked, this, [this] { SetHandling(THandling{}); });
    // Connected after all three boxes and the strip exist: setRange can already change a box's
    // value, and the slot reads every box and calls the strip.
    for (QSpinBox* box : {FShiftDelay, FShiftRepeat, FFallFast})
        connect(box, &QSpinBox::valueChanged, this,
                [this] { FTestField->SetHandling(Handling()); });
    SetHandling(handling);
    return page;
}

// The values are matched by position: delay, repeat, fast fall. Reordering the fields of THandling
// would mix them up here without an error, as all three are plain numbers.
THandling TKeysDialog::Handling() const {
    return {FShiftDelay->value(), FShiftRepeat->value(), FFallFast->value()};
}

void TKeysDialog::SetHandling(const THandling& handling) {
    const THandling h = ClampedHandling(handling);
    FShiftDelay->setValue(h.ShiftDelay);
    FShiftRepeat->setValue(h.ShiftRepeat);
    FFallFast->setValue(h.FallFast);
    // A box signals only when its value changes, so this call reaches the strip even if the boxes
    // already showed these numbers. It also replaces any mix of old and new values sent while the
    // boxes were set one by one.
    FTestField->SetHandling(h);
}

QString TKeysDialog::Message() const {
    return FMessage->text();
}

// Rebuilds every cell from the map; setItem deletes the item it replaces, so no item pointer may
// be kept across a call. An action with two keys fills columns 1 and 2 and gets empty text in the
// rest.
void TKeysDialog::Fill() {
    for (int r = 0; r < GameActionCount; ++r) {
        const TGameAction action = ActionAt(r);
        auto* name = new QTableWidgetItem(KeyTexts::ActionName(action));
        // Without the selectable flag the name cannot be picked as if it were a key cell.
        name->setFlags(Qt::ItemIsEnabled);
        FTable->setItem(r, 0, name);
        const TKeyList& keys = FKeys.Keys(action);
        for (int c = 0; c < MaxActionKeys; ++c)
            FTable->setItem(r, 1 + c,
                            new QTableWidgetItem(c < keys.size() ? ShownName(keys[c]) : QString()));
    }
}

// Column 0 is the action's name, and -1 comes from a table with no current cell; both end any
// waiting instead of starting it.
void TKeysDialog::StartWaiting(int row, int column) {
    if (column < 1) {
        StopWaiting(Text(KeyTexts::Hint));
        return;
    }
    FRow = row;
    FColumn = column;
    FMessage->setText(Text(KeyTexts::PressKey).arg(KeyTexts::ActionName(ActionAt(row))));
}

void TKeysDialog::StopWaiting(const QString& message) {
    FRow = FColumn = -1;
    FMessage->setText(message);
}

// Needs a waiting cell, since the row and column are used unchecked. Every path ends the waiting,
// so after a refusal the cell has to be chosen again.
void TKeysDialog::Take(int key, Qt::KeyboardModifiers modifiers) {
    const QKeyCombination k = TKeyMap::Normalized(key, modifiers);
    const TGameAction action = ActionAt(FRow);
    const int slot = FColumn - 1;
    TKeyList keys = FKeys.Keys(action);
    // Tested before the owner lookup, which would otherwise refuse the key as taken by this very
    // action.
    if (slot < keys.size() && keys[slot] == k) {
        StopWaiting(Text(KeyTexts::Hint)); // the key it had
        return;
    }
    if (const std::optional<TGameAction> owner = FKeys.Owner(k)) {
        StopWaiting(Text(KeyTexts::TakenByAction).arg(ShownName(k), KeyTexts::ActionName(*owner)));
        return;
    }
    if (const std::optional<QString> owner = FixedKeyOwner(k)) {
        StopWaiting(Text(KeyTexts::TakenByHotkey).arg(ShownName(k), *owner));
        return;
    }
    // Keys stay packed without gaps. With one key stored, a key pressed for column 3 has slot 2,
    // which is past the end, so it is appended and shows up in column 2.
    if (slot < keys.size())
        keys[slot] = k;
    else
        keys << k; // an empty cell: the key joins the action's list
    FKeys.SetKeys(action, keys);
    Fill();
    StopWaiting(Text(KeyTexts::Hint));
}

// Works on the table's current cell, whether or not it is waiting for a key. The name column and
// empty cells are left alone.
void TKeysDialog::ClearChosen() {
    const int row = FTable->currentRow(), column = FTable->currentColumn();
    if (row < 0 || column < 1)
        return;
    const TGameAction action = ActionAt(row);
    TKeyList keys = FKeys.Keys(action);
    const int slot = column - 1;
    if (slot >= keys.size())
        return;
    // The last key stays, so clearing can never leave an action without a key.
    if (keys.size() == 1) {
        StopWaiting(Text(KeyTexts::ActionNeedsAKey).arg(KeyTexts::ActionName(action)));
        return;
    }
    // Later keys move up: clearing column 2 of three keys removes slot 1, and the third key then
    // shows in column 2.
    keys.removeAt(slot);
    FKeys.SetKeys(action, keys);
    Fill();
    StopWaiting(Text(KeyTexts::Hint));
}

// Sees the table's key presses before the table does; returning true keeps them from it. The order
// of the tests matters, as the same key means different things with and without a waiting cell.
bool TKeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FTable || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Handled ahead of everything else, so Escape is never stored as a key from here.
    if (key->key() == Qt::Key_Escape) {
        if (FRow >= 0)
            StopWaiting(Text(KeyTexts::Hint));
        else
            reject();
        return true;
    }
    const bool choose =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // Applies just while no cell waits; during waiting, Enter and Space fall through and can
    // themselves become the new key.
    if (FRow < 0 && choose && key->modifiers() == Qt::NoModifier) {
        // Without a mouse: Enter or Space on a key cell chooses it, as a click does.
        StartWaiting(FTable->currentRow(), FTable->currentColumn());
        return true;
    }
    if (FRow < 0)
        return false; // the table's own keys: moving between cells
    // Swallowed while the waiting goes on. Without the auto-repeat test, an Enter held a little
    // too long after choosing a cell would be taken as its new key.
    if (ModifierOnly(key->key()) || key->isAutoRepeat())
        return true;
    // Such a press carries no key code that the map could tell apart from others, so it is refused
    // with whatever text it produced.
    if (key->key() == 0 || key->key() == Qt::Key_unknown) {
        StopWaiting(Text(KeyTexts::NotAKey).arg(key->text()));
        return true;
    }
    Take(key->key(), key->modifiers());
    return true;
}
