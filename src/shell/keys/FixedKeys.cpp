/*
 * Finds which menu item or hotkey holds a key and gives that owner's name. The menu shortcuts are
 * searched first and the hotkey tables after them.
 */
#include "shell/keys/FixedKeys.h"

#include "shell/keys/Hotkeys.h"
#include "shell/keys/KeyTexts.h"

// The object names double as text keys in MenuItemName, so renaming one here also changes which
// text is found for it.
const std::vector<TMenuShortcut>& MenuShortcuts() {
    static const std::vector<TMenuShortcut> shortcuts{
        {Qt::CTRL | Qt::Key_P, "PauseMI"},
        {Qt::CTRL | Qt::Key_O, "OpenMI"},
        {Qt::CTRL | Qt::Key_S, "SaveMI"},
        {Qt::SHIFT | Qt::Key_O, "Open2MI"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_O, "ChooserMI"},
        {Qt::SHIFT | Qt::Key_S, "Save2MI"},
        {Qt::CTRL | Qt::Key_R, "RestartMI"},
        {Qt::CTRL | Qt::Key_E, "PathMI"},
        {Qt::CTRL | Qt::Key_G, "MIFigureGradient"},
        {Qt::CTRL | Qt::Key_F1, "BGGeneratorMI"},
        {Qt::CTRL | Qt::Key_K, "KeysMI"},
        {Qt::SHIFT | Qt::Key_G, "LandingShadowMI"},
        {Qt::CTRL | Qt::Key_H, "ScoresMI"},
        {Qt::Key_M, "SoundMI"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_I, "StatisticsMI"},
    };
    return shortcuts;
}

std::optional<QString> FixedKeyOwner(QKeyCombination key) {
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    // Apart from the keypad flag the modifiers must match exactly: Alt+M is not the shortcut of
    // SoundMI.
    for (const TMenuShortcut& s : MenuShortcuts())
        if (s.Key.key() == key.key() &&
            s.Key.keyboardModifiers() == (modifiers & ~Qt::KeypadModifier))
            return KeyTexts::MenuItemName(s.ObjectName);
    // Coming second matters for Ctrl+Shift+I: it is listed above for StatisticsMI, but the Ctrl
    // table would also give Italic for it. Alt is ignored here, so Alt+F1 is held by ReadMe.
    if (const std::optional<THotkey> hotkey = HotkeyOf(key.key(), modifiers))
        return KeyTexts::HotkeyName(*hotkey);
    return std::nullopt;
}
