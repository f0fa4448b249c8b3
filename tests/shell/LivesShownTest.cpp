// The lives caption and value show only in a game with the person: in the plain game (file
// type 2) and in a chosen game without the person there is one life that is never lost, and a
// "Lives 1" beside the score would only puzzle.
#include "platform/Widgets.h"
#include "support/WindowFixture.h"

#include <gtest/gtest.h>

namespace {

using LivesShown = MainWindowFixture;

TEST_F(LivesShown, OnlyInAGameWithThePerson) {
    const struct {
        const char* Game; // the [Stakkato] keys
        bool Shown;
    } cases[] = {
        {"GameType=1\n", true},                     // with extras
        {"GameType=2\n", false},                    // plain
        {"GameType=2\nPerson=1\n", false},          // plain: the switches are not read
        {"GameType=3\nPerson=1\nBombs=0\n", true},  // chosen, with the person
        {"GameType=3\nPerson=0\nBombs=1\n", false}, // chosen, without
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Game);
        // The theme asks for both labels: the game type decides.
        const QByteArray theme =
            QByteArray("[Stakkato]\n") + c.Game + "[TextLife]\nVisible=1\n[ValueLife]\nVisible=1\n";
        Start({Write(QStringLiteral("lives%1.ini").arg(n++), theme)});
        EXPECT_EQ(!Find<TLabel>("LifeTL")->isHidden(), c.Shown);
        EXPECT_EQ(!Find<TLabel>("LifeVL")->isHidden(), c.Shown);
        EXPECT_FALSE(Find<TLabel>("ScoreVL")->isHidden()); // the others stay
        Form.reset();
    }
}

} // namespace
