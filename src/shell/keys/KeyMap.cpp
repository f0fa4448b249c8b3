/*
 * Holds the keys of each game action, finds the action for a key press, and converts the keys to
 * and from their settings text. Keys are compared for equality, so pressed keys and keys read from
 * the settings both pass through Normalized first. ReadKeyTable first collects what the settings
 * name for all actions and only then fills the empty ones with defaults, which keeps each key with
 * a single action.
 */
#include "shell/keys/KeyMap.h"

#include <QKeySequence>
#include <QStringList>

namespace {

// The order must follow TGameAction, whose values index this array. The names are also the keys of
// the settings file, so a changed name would no longer find the player's stored keys.
constexpr const char* ActionNames[GameActionCount] = {"Left", "Right", "Turn",   "FallFast",
                                                      "Drop", "Pause", "NewGame"};

// Other flags, such as the keyboard group switch, are dropped; they would make the same key
// compare as different.
constexpr Qt::KeyboardModifiers KeptModifiers = Qt::ShiftModifier | Qt::ControlModifier |
                                                Qt::AltModifier | Qt::MetaModifier |
                                                Qt::KeypadModifier;

QKeyCombination Pad(Qt::Key key) {
    return QKeyCombination(Qt::KeypadModifier, key);
}

// The lists are stored without passing through Normalized or SetKeys, so they must already be in
// normalized form and no longer than MaxActionKeys. That is why the keypad keys appear as digits
// and not as arrows.
TKeyList DefaultKeys(TGameAction action) {
    switch (action) {
    case TGameAction::Left:
        return {Qt::Key_Left, Qt::Key_A, Pad(Qt::Key_4)};
    case TGameAction::Right:
        return {Qt::Key_Right, Qt::Key_D, Pad(Qt::Key_6)};
    case TGameAction::Turn:
        return {Qt::Key_Up, Qt::Key_W, Pad(Qt::Key_8)};
    case TGameAction::FallFast:
        return {Qt::Key_Down, Qt::Key_S, Pad(Qt::Key_2)};
    case TGameAction::Drop:
        return {Qt::Key_Space, Pad(Qt::Key_5)};
    case TGameAction::Pause:
        return {Qt::Key_P, Qt::Key_G, Qt::Key_H};
    case TGameAction::NewGame:
        // Enter is listed with and without the keypad flag because the two compare as different
        // keys.
        return {Qt::Key_Return, Pad(Qt::Key_Enter), Qt::Key_Enter};
    }
    return {};
}

// A name that stands for exactly one usable key.
std::optional<QKeyCombination> ParseKey(const QString& name) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // An empty name gives a count of zero, and a sequence of several key presses a count above
    // one.
    if (sequence.count() != 1)
        return std::nullopt;
    const QKeyCombination key = sequence[0];
    if (key.key() == Qt::Key_unknown || key.key() == 0)
        return std::nullopt;
    // "Num+Left" becomes Num+4 here, so it matches the pressed key and is recognized as a repeat
    // of "Num+4".
    return TKeyMap::Normalized(key);
}

} // namespace

QString ActionKeyName(TGameAction action) {
    return QString::fromLatin1(ActionNames[static_cast<int>(action)]);
}

// The index is not checked; it must lie from 0 to GameActionCount - 1.
TGameAction ActionAt(int index) {
    return static_cast<TGameAction>(index);
}

TKeyMap::TKeyMap() {
    for (int i = 0; i < GameActionCount; ++i)
        FKeys[i] = DefaultKeys(ActionAt(i));
}

const TKeyList& TKeyMap::Keys(TGameAction action) const {
    return FKeys[static_cast<int>(action)];
}

// The keys are taken as given: they must already be normalized, or Owner will not find them, and a
// key that another action holds is not removed there.
void TKeyMap::SetKeys(TGameAction action, TKeyList keys) {
    if (keys.size() > MaxActionKeys)
        keys.resize(MaxActionKeys);
    FKeys[static_cast<int>(action)] = std::move(keys);
}

QKeyCombination TKeyMap::Normalized(int key, Qt::KeyboardModifiers modifiers) {
    modifiers &= KeptModifiers;
    // Only keys with the keypad flag are translated, so the separate arrow keys stay arrows.
    if (modifiers & Qt::KeypadModifier) {
        // Without NumLock the keypad's digits arrive as the keys printed under them.
        static constexpr std::pair<int, int> Keypad[] = {
            {Qt::Key_Insert, Qt::Key_0},     {Qt::Key_End, Qt::Key_1},
            {Qt::Key_Down, Qt::Key_2},       {Qt::Key_PageDown, Qt::Key_3},
            {Qt::Key_Left, Qt::Key_4},       {Qt::Key_Clear, Qt::Key_5},
            {Qt::Key_Right, Qt::Key_6},      {Qt::Key_Home, Qt::Key_7},
            {Qt::Key_Up, Qt::Key_8},         {Qt::Key_PageUp, Qt::Key_9},
            {Qt::Key_Delete, Qt::Key_Period}};
        // The loop may run on after a match: no digit or period appears on the left side of the
        // table, so a translated key is not translated again.
        for (auto [from, to] : Keypad)
            if (key == from)
                key = to;
    }
    return QKeyCombination(modifiers, static_cast<Qt::Key>(key));
}

QKeyCombination TKeyMap::Normalized(QKeyCombination key) {
    return Normalized(key.key(), key.keyboardModifiers());
}

QString TKeyMap::KeyName(QKeyCombination key) {
    // The portable form does not depend on the language, so ParseKey can read the name back under
    // another one.
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The modifiers must match as well: with the default keys Shift+Left belongs to no action. If two
// actions hold a key, the first in enum order gets it.
std::optional<TGameAction> TKeyMap::Owner(QKeyCombination key) const {
    const QKeyCombination k = Normalized(key);
    for (int i = 0; i < GameActionCount; ++i)
        if (FKeys[i].contains(k))
            return ActionAt(i);
    return std::nullopt;
}

std::optional<TGameAction> TKeyMap::ActionOf(int key, Qt::KeyboardModifiers modifiers) const {
    // Owner normalizes once more, which changes nothing in a key already normalized.
    return Owner(Normalized(key, modifiers));
}

// An action without keys gives an empty text, which ReadKeyTable treats like a missing entry and
// answers with the defaults.
QString TKeyMap::ValueText(TGameAction action) const {
    QStringList names;
    for (const QKeyCombination& k : Keys(action))
        names << KeyName(k);
    return names.join(u' ');
}

// The names are views into the given text and are valid only as long as that text lives.
QList<QStringView> KeyNames(QStringView value) {
    QList<QStringView> names;
    for (const QStringView name : value.tokenize(u' ', Qt::SkipEmptyParts)) {
        names << name;
        // Names are counted before anyone checks them, so an unusable one still fills a place: of
        // four names with a bad first one, only the second and third can become keys.
        if (names.size() == MaxActionKeys)
            break; // the rest of the value is never looked at
    }
    return names;
}

TKeyMap ReadKeyTable(const std::function<std::optional<QString>(const QString& key)>& value,
                     const std::function<bool(QKeyCombination key)>& isFixed) {
    std::array<TKeyList, GameActionCount> read;
    // Shared by all actions, so a key already read for an earlier action is skipped for a later
    // one.
    TKeyList taken;
    for (int i = 0; i < GameActionCount; ++i) {
        const std::optional<QString> text = value(ActionKeyName(ActionAt(i)));
        if (!text)
            continue;
        for (const QStringView name : KeyNames(*text)) {
            const std::optional<QKeyCombination> key = ParseKey(name.toString());
            // An empty isFixed means that no key is reserved.
            if (!key || taken.contains(*key) || (isFixed && isFixed(*key)))
                continue;
            read[i] << *key;
            taken << *key;
        }
    }
    // The new map starts with the defaults, and each action's list is read from it before SetKeys
    // replaces it. If the settings give Space to Left and say nothing of Drop, Drop keeps only
    // Num+5. If they give Left both Space and Num+5, Drop ends up with no key.
    TKeyMap map;
    for (int i = 0; i < GameActionCount; ++i) {
        if (read[i].isEmpty()) {
            // The defaults, less what the file gave to other actions.
            for (const QKeyCombination& key : map.Keys(ActionAt(i)))
                if (!taken.contains(key))
                    read[i] << key;
        }
        map.SetKeys(ActionAt(i), read[i]);
    }
    return map;
}
