#pragma once
// The bar over the field while a replay plays: play and pause, the speed, one figure on, the
// place in the game (drag to seek), "Play from here", whether the replay reached what it
// claims, and close. It shows what the watch does and tells the watch what the player asks.
#include "shell/keys/KeyMap.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QSlider;
class QToolButton;
class TReplayWatch;

class TReplayBar : public QWidget {
    Q_OBJECT
public:
    TReplayBar(TReplayWatch& watch, QWidget& window);
    // Puts the bar over the top of `field` (in the window's pixels) and shows it.
    void Place(const QRect& field);
    // Shows the watch as it stands now.
    void Update();
    // The texts of the language in use.
    void ApplyTexts();
    // The player's game keys drive the bar while it shows: pause plays and pauses, right and
    // left make it faster and slower, fall fast goes on one figure. True when the key was the
    // bar's.
    bool Key(std::optional<TGameAction> action);

    QToolButton* PlayButton() const { return FPlay; }
    QComboBox* SpeedBox() const { return FSpeed; }
    QSlider* Slider() const { return FSlider; }
    QLabel* Verdict() const { return FVerdict; }
    QToolButton* FromHereButton() const { return FFromHere; }

    static constexpr double Speeds[] = {0.5, 1.0, 2.0, 4.0, 8.0};

private:
    TReplayWatch& Watch;
    QToolButton* FPlay = nullptr;
    QToolButton* FStep = nullptr;
    QToolButton* FFromHere = nullptr;
    QToolButton* FClose = nullptr;
    QComboBox* FSpeed = nullptr;
    QSlider* FSlider = nullptr;
    QLabel* FTime = nullptr;
    QLabel* FVerdict = nullptr;
    bool FUpdating = false;
};
