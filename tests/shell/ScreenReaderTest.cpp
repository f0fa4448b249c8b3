// What a screen reader learns of the main window through the accessible tree: every button by
// its caption, every value with its caption, the field with the falling figure and the stack,
// and announcements of game over, pause, a new level and the person walled in.
#include "game/Figures.h"
#include "platform/Widgets.h"
#include "shell/play/FieldDescription.h"
#include "shell/play/PlayAccess.h"
#include "support/AccessibleTree.h"
#include "support/WindowFixture.h"

#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using ScreenReader = MainWindowFixture;

// The figure's cells turned a quarter `turns` times about the origin.
void Turn(int (&x)[MaxElements], int (&y)[MaxElements], int count, int turns) {
    for (int t = 0; t < turns; ++t)
        for (int i = 0; i < count; ++i) {
            const int nx = -y[i], ny = x[i];
            x[i] = nx + 10;
            y[i] = ny;
        }
}

// Every figure of the catalogue is named in each of its turns, and no two share a name.
TEST(FieldDescription, NamesEveryFigureInEveryTurn) {
    std::set<QString> names;
    for (int n = 0; n < FigureCount; ++n) {
        int x[MaxElements], y[MaxElements], count = 0;
        ChoiceFigure(n, x, y, count);
        const QString name = FigureShapeName(x, y, count);
        EXPECT_FALSE(name.isEmpty()) << n;
        names.insert(name);
        for (int turns = 1; turns < 4; ++turns) {
            int tx[MaxElements], ty[MaxElements];
            std::copy(std::begin(x), std::end(x), tx);
            std::copy(std::begin(y), std::end(y), ty);
            Turn(tx, ty, count, turns);
            EXPECT_EQ(FigureShapeName(tx, ty, count), name) << n << " turned " << turns;
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(FigureCount));
    int x[MaxElements] = {0, 2, 4, 0, 0}, y[MaxElements] = {0, 0, 0, -1, -1};
    EXPECT_TRUE(FigureShapeName(x, y, 3).isEmpty()) << "three cells apart are no figure";
}

QAccessibleInterface* Named(QWidget& window, const QString& name, QAccessible::Role role) {
    for (const TAccessibleNode& n : ShownNodes(window))
        if (n.Iface->role() == role && n.Iface->text(QAccessible::Name) == name)
            return n.Iface;
    return nullptr;
}

// In shipped themes with plain, painted and picture buttons and captions painted into the
// background, buttons and values are found by the names the player reads on screen.
TEST_F(ScreenReader, FindsEveryButtonAndValueByName) {
    int skinned = 0;
    for (const char* theme :
         {"stakkato.ini", "Themes/Aurora.ini", "Themes/High contrast.ini", "Themes/Woodwork.ini"}) {
        SCOPED_TRACE(theme);
        const QString file = QStringLiteral(STAKKATO_DATA_DIR) + QString::fromUtf8(theme);
        Start({QStringLiteral("--seed=3"), file});
        TMainPieces& p = Form->Pieces();
        ASSERT_EQ(p.LoadedFile, file);
        for (int i = 0; i < 7; ++i) // the game's buttons
            skinned += p.W.Buttons[i]->isHidden();
        for (const char* caption : {"Start", "Pause", "Turn", "Left", "Right", "Down", "Drop"})
            EXPECT_NE(Named(*Form, QString::fromLatin1(caption), QAccessible::Button), nullptr)
                << caption;
        p.Game.Score = 1234;
        p.Game.HighScore = 5678;
        p.Game.Lines = 56;
        Form->OutStatistics();
        for (const char* value :
             {"Score: 1234", "Lines: 56", "Level: 1", "Lives: 9", "High score: 5678"})
            EXPECT_NE(Named(*Form, QString::fromLatin1(value), QAccessible::StaticText), nullptr)
                << value;
        Form.reset();
    }
    EXPECT_GT(skinned, 0) << "some theme paints its buttons as pictures";
}

TEST_F(ScreenReader, TheFieldTellsTheFigureAndTheStackAndButtonsPress) {
    Start({QStringLiteral("--seed=3")});
    TMainPieces& p = Form->Pieces();
    // The field tells the falling figure and the stack; a landed cell raises the stack.
    QAccessibleInterface* field = Named(*Form, QStringLiteral("Field"), QAccessible::Graphic);
    ASSERT_NE(field, nullptr);
    p.Game.FieldA[0][FieldRows - 3] = 0;
    p.Game.ShiftFigure(+1);
    const QString said = field->text(QAccessible::Description);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Falling: "))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("The stack is 3 rows high."))) << said.toStdString();
    EXPECT_EQ(field->rect().size(), QSize(p.Look.FieldWidth, p.Look.FieldHeight));

    // Pressing the Pause button through its accessible action pauses the game and says so.
    QAccessibleInterface* pause = Named(*Form, QStringLiteral("Pause"), QAccessible::Button);
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->actionInterface(), nullptr);
    pause->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.Notices.IsPaused());
    ASSERT_FALSE(p.Spoken->Announced().isEmpty());
    EXPECT_TRUE(p.Spoken->Announced().back().startsWith(QStringLiteral("Paused")));
}

TEST_F(ScreenReader, AnnouncesLevelWalledInAndGameOverOnTheLiveRegion) {
    Start({});
    TMainPieces& p = Form->Pieces();
    QAccessibleInterface* live = QAccessible::queryAccessibleInterface(&p.Spoken->Live());
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->role(), QAccessible::Notification);

    // Ten rows cleared raise the level.
    p.Game.TempLevel = 9;
    for (int c = 1; c < FieldColumns; ++c)
        p.Game.FieldA[c][FieldRows - 1] = 0;
    int x[MaxElements], y[MaxElements], count = 0;
    ChoiceFigure(7, x, y, count); // a single square
    for (int i = 0; i < MaxElements; ++i) {
        p.Game.XFigure[i] = i < count ? 0 : 0;
        p.Game.YFigure[i] = i < count ? FieldRows - 2 : -1;
    }
    p.Game.LastElement = count;
    p.Game.FallingNow();
    EXPECT_TRUE(p.Spoken->Announced().contains(QStringLiteral("Level 2")));

    // The person walled in loses a life with every new figure.
    p.Game.PersonX = 0;
    p.Game.PersonY = 24;
    p.Game.FieldA[0][23] = 0;
    p.Game.FieldA[1][24] = 0;
    p.Game.TestAir();
    p.Game.GetNewFigure();
    EXPECT_TRUE(
        p.Spoken->Announced().contains(QStringLiteral("The person is walled in: 8 lives left")));

    // Game over, with its cause, on the live region's name.
    while (p.Game.BeginGame)
        p.Game.GetNewFigure();
    QCoreApplication::processEvents();
    const QString last = p.Spoken->Announced().back();
    EXPECT_TRUE(last.startsWith(QStringLiteral("Game over"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("The person ran out of air"))) << last.toStdString();
    EXPECT_EQ(live->text(QAccessible::Name), last);
}

} // namespace
