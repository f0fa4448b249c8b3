#pragma once
// The player's keys: every game action with up to three keys. The keyboard, the Start menu
// item's shortcuts and the gamepad all reach the game through the actions of this map; the
// defaults are the keys of the rules. Stored in the settings file's [Keys] section, one key
// per action, its keys in Qt's portable names separated by spaces ("Drop=Space Num+5").
#include <QKeyCombination>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

enum class TGameAction { Left, Right, Turn, FallFast, Drop, Pause, NewGame };
constexpr int GameActionCount = 7;
constexpr int MaxActionKeys = 3;

// The action's key in the [Keys] section: "Left", "Right", "Turn", "FallFast", "Drop",
// "Pause", "NewGame".
QString ActionKeyName(TGameAction action);
TGameAction ActionAt(int index);

using TKeyList = QList<QKeyCombination>;

class TKeyMap {
public:
    // The keys of the rules.
    TKeyMap();

    const TKeyList& Keys(TGameAction action) const;
    // At most the first three are kept.
    void SetKeys(TGameAction action, TKeyList keys);
    // The action a key press or release gives; nothing for other keys.
    std::optional<TGameAction> ActionOf(int key, Qt::KeyboardModifiers modifiers) const;
    std::optional<TGameAction> Owner(QKeyCombination key) const;

    // One key as the map holds it: the modifiers that tell keys apart, and the keypad's keys
    // without NumLock (arrows, Clear, ...) as the keypad digits they stand on.
    static QKeyCombination Normalized(int key, Qt::KeyboardModifiers modifiers);
    static QKeyCombination Normalized(QKeyCombination key);
    // The portable name of a key ("Space", "Num+5", "Ctrl+J").
    static QString KeyName(QKeyCombination key);
    // The [Keys] value of an action.
    QString ValueText(TGameAction action) const;

    bool operator==(const TKeyMap& other) const = default;

private:
    std::array<TKeyList, GameActionCount> FKeys;
};

// The names of a [Keys] value: the first three (an action holds no more, and the program
// writes no more); what follows them is not read.
QList<QStringView> KeyNames(QStringView value);
// Reads the [Keys] section through `value` (nothing for a key that is not in the file), each
// value's KeyNames. Names that are not a single key, keys of the fixed hotkeys (`isFixed`) and
// a key named twice are left out; a key named by two actions stays with the first in the order
// above. An action left without a key keeps its default keys, less those that other actions
// took.
TKeyMap ReadKeyTable(const std::function<std::optional<QString>(const QString& key)>& value,
                     const std::function<bool(QKeyCombination key)>& isFixed);
