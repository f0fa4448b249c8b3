// The player's keys: the [Keys] table of the settings file, the fixed keys no action may take,
// and the Keys dialog.
#include "platform/IniFile.h"
#include "shell/input/KeysDialog.h"
#include "shell/keys/FixedKeys.h"
#include "shell/settings/PlayerSettings.h"
#include "support/ConfigHome.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using A = TGameAction;

QKeyCombination Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return QKeyCombination(modifiers, key);
}
QKeyCombination Pad(Qt::Key key) {
    return QKeyCombination(Qt::KeypadModifier, key);
}

class KeyTable : public ConfigHomeTest {
protected:
    // Writes boot.ini with this [Keys] section and reads the player's settings back.
    TPlayerSettings Read(const QByteArray& section) {
        QDir().mkpath(SettingsFolder());
        QFile f(SettingsFolder() + "/boot.ini");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Boot]\nTools=1\n[Keys]\n" + section);
        f.close();
        return ReadPlayerSettings();
    }
};

// Why: the file is the player's to edit; every kind of bad entry must leave a usable map
// whose keys go each to one action, and actions the file does not name keep the rules' keys.
TEST_F(KeyTable, ReadsNamesAndSkipsWhatCannotBeAKey) {
    const struct {
        const char* Name;
        QByteArray Section;
        A Action;
        TKeyList Expected;
    } cases[] = {
        {"portable names", "Drop=X Num+0\n", A::Drop, {Key(Qt::Key_X), Pad(Qt::Key_0)}},
        {"names in any case",
         "drop=space ctrl+j\n",
         A::Drop,
         {Key(Qt::Key_Space), Key(Qt::Key_J, Qt::ControlModifier)}},
        {"bad names are skipped",
         "Left=Nonsense J Ctrl+Shift+\nRight=Nonsense +\n",
         A::Left,
         {Key(Qt::Key_J)}},
        {"a plus is a key",
         "Left=Nonsense J Ctrl+Shift+\nRight=Nonsense +\n",
         A::Right,
         {Key(Qt::Key_Plus)}},
        {"names past the third are not read",
         "Left=Nonsense Ctrl+Shift+ Foo J\n",
         A::Left,
         {Key(Qt::Key_Left), Key(Qt::Key_A), Pad(Qt::Key_4)}},
        {"only bad names keep the defaults",
         "Left=Blah Foo\n",
         A::Left,
         {Key(Qt::Key_Left), Key(Qt::Key_A), Pad(Qt::Key_4)}},
        {"an empty value keeps the defaults",
         "Turn=\n",
         A::Turn,
         {Key(Qt::Key_Up), Key(Qt::Key_W), Pad(Qt::Key_8)}},
        {"a key twice in one action counts once",
         "Turn=K K L\n",
         A::Turn,
         {Key(Qt::Key_K), Key(Qt::Key_L)}},
        {"at most three keys",
         "Pause=Q R T Y\n",
         A::Pause,
         {Key(Qt::Key_Q), Key(Qt::Key_R), Key(Qt::Key_T)}},
        {"a key of two actions stays with the first",
         "Left=J\nRight=J K\n",
         A::Right,
         {Key(Qt::Key_K)}},
        {"a fixed hotkey is refused",
         "Drop=F1 Escape X\nTurn=Shift+Left Ctrl+P K\n",
         A::Drop,
         {Key(Qt::Key_X)}},
        {"a fixed hotkey with modifiers is refused",
         "Drop=F1 Escape X\nTurn=Shift+Left Ctrl+P K\n",
         A::Turn,
         {Key(Qt::Key_K)}},
        {"defaults give way to keys the file moved", "Left=Space\n", A::Drop, {Pad(Qt::Key_5)}},
        {"keypad keys without NumLock are the digits",
         "Drop=Num+Clear\n",
         A::Drop,
         {Pad(Qt::Key_5)}},
        {"an unknown name is ignored", "Jump=X\n", A::Drop, {Key(Qt::Key_Space), Pad(Qt::Key_5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Read(c.Section).Keys.Keys(c.Action), c.Expected);
    }
}

// Why: a value is read only as far as it is used; a settings file of one huge [Keys] value
// costs no more than three names.
TEST(KeyNames, AreTheFirstThreeOfTheValue) {
    QString value = QStringLiteral("  X  Num+0 ");
    EXPECT_EQ(KeyNames(value), (QList<QStringView>{u"X", u"Num+0"}));
    value = QStringLiteral("A B C ");
    for (int i = 0; i < 200000; ++i)
        value += QStringLiteral("Nonsense ");
    const QList<QStringView> names = KeyNames(value);
    EXPECT_EQ(names, (QList<QStringView>{u"A", u"B", u"C"}));
    EXPECT_TRUE(KeyNames(QStringLiteral("   ")).isEmpty());
}

// Why: what the dialog stores must read back as the same map, names and all.
TEST_F(KeyTable, StoredKeysReadBackAndKeepTheOtherSettings) {
    Read("");
    TKeyMap keys;
    keys.SetKeys(A::Drop, {Key(Qt::Key_X), Pad(Qt::Key_0)});
    keys.SetKeys(A::Left, {Key(Qt::Key_J, Qt::ControlModifier)});
    StoreKeys(keys);
    StoreLandingShadow(true);
    const TMemIniFile ini(SettingsFolder() + "/boot.ini");
    EXPECT_EQ(ini.ReadString("Keys", "Drop", {}), "X Num+0");
    EXPECT_EQ(ini.ReadString("Keys", "Left", {}), "Ctrl+J");
    EXPECT_EQ(ini.ReadString("Options", "LandingShadow", {}), "1");
    EXPECT_EQ(ini.ReadString("Boot", "Tools", {}), "1");
    const TPlayerSettings back = ReadPlayerSettings();
    EXPECT_TRUE(back.Keys == keys);
    EXPECT_TRUE(back.LandingShadow);
}

TEST_F(KeyTable, NoFileGivesTheDefaults) {
    const TPlayerSettings settings = ReadPlayerSettings();
    EXPECT_TRUE(settings.Keys == TKeyMap());
    EXPECT_FALSE(settings.LandingShadow);
}

// Why: the owner's name is what the refusal tells the player; the layout-editing and tool
// keys and the menu shortcuts all own their keys, plain letters do not.
TEST(FixedKeys, NameTheirOwners) {
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_Left, Qt::ShiftModifier)), "Layout editing: narrower");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_Right, Qt::ControlModifier)), "Layout editing: move right");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_F1)), "ReadMe.txt");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_K, Qt::ControlModifier)), "Keys");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_G, Qt::ShiftModifier)), "Landing shadow");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_P, Qt::ControlModifier)), "Pause");
    EXPECT_EQ(FixedKeyOwner(Pad(Qt::Key_Plus)), "Next visual style");
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_Plus)), std::nullopt); // only the keypad's +
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_J)), std::nullopt);
    EXPECT_EQ(FixedKeyOwner(Key(Qt::Key_Return)), std::nullopt); // the New game action's
}

class KeysDialogTest : public ::testing::Test {
protected:
    TKeysDialog Dialog{TKeyMap()};

    void SetUp() override {
        Dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    }
    void ClickCell(A action, int slot) {
        QTableWidget* t = Dialog.Table();
        const int row = static_cast<int>(action);
        t->scrollToItem(t->item(row, slot + 1));
        const QRect cell = t->visualRect(t->model()->index(row, slot + 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Dialog.Table(), key, modifiers);
    }
    QPushButton* Button(const char* name) {
        return Dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

// Why: a new key goes where the player clicked; the cell shows it.
TEST_F(KeysDialogTest, ClickACellAndPressTheNewKey) {
    ClickCell(A::Drop, 0);
    EXPECT_EQ(Dialog.WaitingRow(), static_cast<int>(A::Drop));
    Press(Qt::Key_X);
    EXPECT_EQ(Dialog.Keys().Keys(A::Drop), (TKeyList{Key(Qt::Key_X), Pad(Qt::Key_5)}));
    EXPECT_EQ(Dialog.Table()->item(static_cast<int>(A::Drop), 1)->text(), "X");
    ClickCell(A::Drop, 2); // an empty cell adds a key
    Press(Qt::Key_Y);
    EXPECT_EQ(Dialog.Keys().Keys(A::Drop),
              (TKeyList{Key(Qt::Key_X), Pad(Qt::Key_5), Key(Qt::Key_Y)}));
    EXPECT_EQ(Dialog.WaitingRow(), -1);
}

// Why: a key must never do two things; the message tells whose key it is.
TEST_F(KeysDialogTest, KeysOfOtherActionsAndHotkeysAreRefusedNamingTheOwner) {
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        const char* Owner;
    } cases[] = {
        {Qt::Key_A, Qt::NoModifier, "\"Move left\""},
        {Qt::Key_Return, Qt::NoModifier, "\"New game\""},
        {Qt::Key_Left, Qt::ShiftModifier, "\"Layout editing: narrower\""},
        {Qt::Key_B, Qt::ControlModifier, "\"Layout editing: bold\""},
        {Qt::Key_F2, Qt::NoModifier, "\"Save theme\""},
        {Qt::Key_K, Qt::ControlModifier, "\"Keys\""},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, "\"Themes\""},
    };
    for (const auto& c : cases) {
        ClickCell(A::Drop, 0);
        Press(c.Key, c.Modifiers);
        EXPECT_TRUE(Dialog.Message().contains(QString::fromLatin1(c.Owner)))
            << c.Owner << ": " << Dialog.Message().toStdString();
        EXPECT_EQ(Dialog.Keys().Keys(A::Drop), (TKeyList{Key(Qt::Key_Space), Pad(Qt::Key_5)}));
    }
}

// Why: Defaults must bring back the rules' keys, and Escape must leave the keys as they were.
TEST_F(KeysDialogTest, DefaultsRestoreAndEscapeCancels) {
    ClickCell(A::Left, 0);
    Press(Qt::Key_J);
    ClickCell(A::Right, 1);
    Press(Qt::Key_L);
    ASSERT_FALSE(Dialog.Keys() == TKeyMap());
    Button("DefaultsButton")->click();
    EXPECT_TRUE(Dialog.Keys() == TKeyMap());

    ClickCell(A::Turn, 0);
    Press(Qt::Key_Escape); // stops waiting, keeps the key
    EXPECT_EQ(Dialog.WaitingRow(), -1);
    EXPECT_TRUE(Dialog.Keys() == TKeyMap());
    EXPECT_TRUE(Dialog.isVisible());
    Press(Qt::Key_Escape); // now the dialog
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(KeysDialogTest, ClearKeyLeavesEveryActionAKey) {
    ClickCell(A::Drop, 1);
    Press(Qt::Key_Escape);
    Button("ClearKeyButton")->click();
    EXPECT_EQ(Dialog.Keys().Keys(A::Drop), (TKeyList{Key(Qt::Key_Space)}));
    ClickCell(A::Drop, 0);
    Press(Qt::Key_Escape);
    Button("ClearKeyButton")->click();
    EXPECT_EQ(Dialog.Keys().Keys(A::Drop), (TKeyList{Key(Qt::Key_Space)}));
    EXPECT_TRUE(Dialog.Message().contains("\"Drop\" needs at least one key"));
}

} // namespace
