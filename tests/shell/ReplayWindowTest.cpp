// The window keeps each finished game's replay in the player's data folder.
#include "game/ReplayPlayer.h"
#include "shell/play/ReplayFile.h"
#include "shell/play/ReplayShelf.h"
#include "shell/settings/PlayerSettings.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

class ReplayWindow : public MainWindowFixture {
protected:
    // Drops figures until the game ends, as a player in a hurry would.
    void DropToTheEnd() {
        TGame& game = Form->Pieces().Game;
        for (int i = 0; i < 500 && game.BeginGame; ++i) {
            game.KeyOn();
            game.FallingNow();
        }
        ASSERT_FALSE(game.BeginGame);
        QCoreApplication::processEvents();
    }
    QStringList Kept() const {
        return QDir(ReplayFolder(false))
            .entryList({QStringLiteral("*.stakkato-replay")}, QDir::Files, QDir::Name);
    }
};

TEST_F(ReplayWindow, AFinishedGameIsKeptAndVerifies) {
    Start({QStringLiteral("--seed=5")});
    ASSERT_TRUE(ReplayFolder(false).startsWith(Settings.UserDataPath()));
    Form->Pieces().Game.NewGame();
    DropToTheEnd();
    const QStringList kept = Kept();
    ASSERT_EQ(kept.size(), 1);
    const TGame& game = Form->Pieces().Game;
    EXPECT_TRUE(kept[0].endsWith(QStringLiteral(" score %1.stakkato-replay").arg(game.Score)));
    const TReplayRead read = ReadReplayFile(ReplayFolder(false) + kept[0]);
    ASSERT_TRUE(read.Replay.has_value());
    EXPECT_EQ(read.Replay->Version, STAKKATO_VERSION);
    EXPECT_EQ(read.Replay->Score, game.Score);
    EXPECT_TRUE(PlayThrough(*read.Replay).Verified);
    EXPECT_EQ(Form->Pieces().Replays->LastFile(), ReplayFolder(false) + kept[0]);

    // A game left for a new one is not kept.
    Form->Pieces().Game.NewGame();
    Form->Pieces().Game.NewGame();
    QCoreApplication::processEvents();
    EXPECT_EQ(Kept().size(), 1);
}

} // namespace

namespace {

// The limit is the player's, in boot.ini; out-of-range values fall back into range.
TEST(ReplayLimitSetting, ReadFromTheSettingsFile) {
    const struct {
        const char* Line;
        int Limit;
    } cases[] = {{"", DefaultReplayLimit},
                 {"ReplayLimit=7", 7},
                 {"ReplayLimit=0", 1},
                 {"ReplayLimit=999999", MaxReplayLimit},
                 {"ReplayLimit=many", DefaultReplayLimit}};
    for (const auto& c : cases) {
        TRedirectedSettings settings;
        ASSERT_TRUE(QDir().mkpath(settings.SettingsFolder()));
        QFile boot(settings.SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(boot.open(QIODevice::WriteOnly));
        boot.write(QByteArray("[Options]\n") + c.Line + "\n");
        boot.close();
        EXPECT_EQ(ReadPlayerSettings().ReplayLimit, c.Limit) << c.Line;
    }
}

} // namespace
