#pragma once
// The replays on the window's menu and score table: "Watch a replay...", "Save replay as..."
// and "Play this replay's game" in the popup menu, a replay file opened from anywhere (a file
// that is refused says why), and the score table's Watch and "Save as..." buttons for the
// entries whose games are kept.
#include "shell/keys/KeyMap.h"

#include <memory>
#include <optional>

class QAction;
class QMenu;
class QString;
class QWidget;
class TDesktopHost;
class TReplayKeeper;
class TReplayWatch;
class TScoreWindow;
struct TReplay;

class TReplayItems {
public:
    // The items go into `menu` before `before`; `desktop` may be replaced while they live.
    TReplayItems(QWidget& window, QMenu& menu, QAction* before,
                 const std::unique_ptr<TDesktopHost>& desktop, TReplayKeeper& replays,
                 TReplayWatch& watch);

    // Plays a replay file in the window (command line, drop, the Open dialog, the score table).
    void Open(const QString& file);
    // Asks where, then writes the replay; a file that cannot be written is said.
    void SaveAs(const TReplay& replay);
    // The score window's entries find their kept games as the kept replays are now.
    void OfferIn(TScoreWindow& scores);
    // A new game asked for while a replay plays ends the watching first.
    void EndForNewGame(std::optional<TGameAction> action);
    // The texts in the language in use.
    void ApplyTexts();
    // A challenge ended: the player's score beside the replay's.
    void ChallengeEnded(int score, int replayScore);
    // The watching started or ended: "Play this replay's game" follows it.
    void WatchChanged();

private:
    QWidget& Window;
    const std::unique_ptr<TDesktopHost>& Desktop;
    TReplayKeeper& Replays;
    TReplayWatch& Watch;
    QAction *WatchReplayMI = nullptr, *SaveReplayMI = nullptr, *ChallengeMI = nullptr;
};
