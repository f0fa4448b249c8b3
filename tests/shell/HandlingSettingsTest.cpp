// The handling of held keys as the player sets it: [Handling] in the settings file, the held
// keyboard key that repeats by it (not by the desktop's repeats), and the Handling tab of the
// Keys dialog.
#include "platform/IniFile.h"
#include "platform/TimerClock.h"
#include "shell/input/HandlingTestField.h"
#include "shell/input/InputMapper.h"
#include "shell/input/KeysDialog.h"
#include "shell/settings/PlayerSettings.h"
#include "support/ConfigHome.h"
#include "support/FakeHost.h"

#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

namespace {

class HandlingFile : public ConfigHomeTest {
protected:
    THandling Read(const QByteArray& section) {
        QDir().mkpath(SettingsFolder());
        QFile f(SettingsFolder() + "/boot.ini");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Boot]\nTools=1\n[Handling]\n" + section);
        f.close();
        return ReadPlayerSettings().Handling;
    }
};

// Why: the file is the player's to edit; a bad value must keep the rules' value and an
// extreme one must come back inside the range the dialog offers.
TEST_F(HandlingFile, ReadsValuesAndMendsBadOnes) {
    const struct {
        const char* Name;
        QByteArray Section;
        THandling Expected;
    } cases[] = {
        {"nothing", "", {120, 120, 60}},
        {"fast player", "ShiftDelay=40\nShiftRepeat=0\nFallFast=1\n", {40, 0, 1}},
        {"gentle player", "ShiftDelay=300\nShiftRepeat=300\nFallFast=300\n", {300, 300, 300}},
        {"not numbers", "ShiftDelay=fast\nShiftRepeat=\nFallFast=1e3\n", {120, 120, 60}},
        {"out of range", "ShiftDelay=-20\nShiftRepeat=100000\nFallFast=0\n", {0, 300, 1}},
        {"huge number", "ShiftDelay=99999999999999999999\n", {120, 120, 60}},
        {"any case", "shiftdelay=90\nFALLFAST=20\n", {90, 120, 20}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.Section), c.Expected) << c.Name;
}

// Why: what the dialog stores must read back, and storing must keep the player's other keys.
TEST_F(HandlingFile, StoredValuesReadBackAndKeepTheRest) {
    Read("ShiftDelay=10\n");
    StoreHandling({70, 0, 25});
    EXPECT_EQ(ReadPlayerSettings().Handling, (THandling{70, 0, 25}));
    TMemIniFile ini(SettingsFolder() + "/boot.ini");
    EXPECT_EQ(ini.ReadString("Boot", "Tools", {}), "1");
    EXPECT_EQ(ini.ReadString("Handling", "ShiftRepeat", {}), "0");
}

// The keyboard through the input mapper, on a clock the test turns.
struct HeldKeys : GameFixture {
    TManualClock Clock;
    QWidget Window;
    TInputMapper Input{Game, Window, [] { return QRect(0, 0, 100, 200); }};

    HeldKeys() {
        Input.UseClock(&Clock);
        Start(false);
        SetFigure({{4, 10}});
        Game.Bomb = 0;
        Game.FallingT.SetEnabled(false); // the figure stays in its row while the test holds keys
    }
    int Column() const { return Game.XFigure[0]; }
    void Press(Qt::Key key, bool autoRepeat = false) {
        Input.KeyDown(key, Qt::NoModifier, autoRepeat);
    }
};

// Why: with the desktop's repeats the held key would step at the desktop's rate; the handling
// must decide, and the release must end the repeats.
TEST_F(HeldKeys, AHeldKeyRepeatsByTheHandlingNotTheDesktop) {
    Input.SetHandling({100, 50, 60});
    Press(Qt::Key_Right);
    EXPECT_EQ(Column(), 5);
    Press(Qt::Key_Right, true); // the desktop's repeats are no steps
    Press(Qt::Key_Right, true);
    EXPECT_EQ(Column(), 5);
    Clock.Advance(99);
    EXPECT_EQ(Column(), 5);
    Clock.Advance(1);
    EXPECT_EQ(Column(), 6);
    Clock.Advance(50);
    EXPECT_EQ(Column(), 7);
    Input.KeyUp(Qt::Key_Right, Qt::NoModifier);
    Clock.Advance(500);
    EXPECT_EQ(Column(), 7);
}

// Why: the fast player's 0 ms repeat must send the figure to the wall at once, also from the
// keyboard, and the defaults must step as the rules' buttons do (at once, then every 120 ms).
TEST_F(HeldKeys, ZeroRepeatReachesTheWallAndDefaultsKeepTheRulesPace) {
    Input.SetHandling({0, 0, 60});
    Press(Qt::Key_Left);
    EXPECT_EQ(Column(), 0);
    Input.KeyUp(Qt::Key_Left, Qt::NoModifier);

    Input.SetHandling(THandling{});
    Press(Qt::Key_Right);
    EXPECT_EQ(Column(), 1);
    Clock.Advance(119);
    EXPECT_EQ(Column(), 1);
    Clock.Advance(1);
    EXPECT_EQ(Column(), 2);
    Clock.Advance(120);
    EXPECT_EQ(Column(), 3);
    Input.KeyUp(Qt::Key_Right, Qt::NoModifier);
    Press(Qt::Key_Down);
    EXPECT_EQ(Game.FallingT.Interval(), FastFallInterval);
}

class HandlingTab : public ConfigHomeTest {
protected:
    TKeysDialog Dialog{TKeyMap(), nullptr, THandling{40, 0, 20}};
    QSpinBox* Box(const char* name) { return Dialog.findChild<QSpinBox*>(name); }
};

// Why: the tab shows what the player set, keeps each value in its range, and "Defaults" brings
// back the rules' values; the test strip follows what the boxes say.
TEST_F(HandlingTab, ShowsClampsAndRestoresTheRulesValues) {
    ASSERT_TRUE(Box("ShiftDelayBox") && Box("ShiftRepeatBox") && Box("FallFastBox"));
    EXPECT_EQ(Dialog.Handling(), (THandling{40, 0, 20}));
    Box("ShiftDelayBox")->setValue(5000);
    EXPECT_EQ(Dialog.Handling().ShiftDelay, MaxShiftDelay);
    Box("FallFastBox")->setValue(0);
    EXPECT_EQ(Dialog.Handling().FallFast, MinFallFast);

    auto* field = Dialog.findChild<THandlingTestField*>("HandlingTestField");
    ASSERT_TRUE(field);
    Dialog.Tabs()->setCurrentIndex(1);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    field->setFocus();
    QTest::keyPress(field, Qt::Key_Right);
    QTRY_COMPARE(field->Column(), THandlingTestField::Columns - 1); // 0 ms repeat: to the wall
    QTest::keyRelease(field, Qt::Key_Right);

    Dialog.findChild<QPushButton*>("HandlingDefaultsButton")->click();
    EXPECT_EQ(Dialog.Handling(), THandling{});
}

} // namespace
