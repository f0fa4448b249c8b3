#pragma once
// Where the speed buttons and the labels stand before a theme moves them.
#include "render/Appearance.h"

#include <QRect>
#include <QSize>
#include <array>

// Button order: Start, Pause, Up, Left, Right, Down, Space, Minimize, Close, Menu.
enum TButtonIndex { StartB, PauseB, UpB, LeftB, RightB, DownB, SpaceB, MinimizeB, CloseB, MenuB };
constexpr int ButtonCount = 10;

std::array<QRect, ButtonCount> DefaultButtonLayout(const TAppearance& look);

// Caption labels: Score, Lines, Level, Life, HighScore, Next, Name; value labels: Score, Lines,
// Level, Life, HighScore. Sizes are the labels' own sizes; the result holds top-left corners.
constexpr int CaptionCount = 7;
constexpr int ValueCount = 5;
struct TLabelLayout {
    std::array<QPoint, CaptionCount> Captions;
    std::array<QPoint, ValueCount> Values;
};
TLabelLayout DefaultLabelLayout(const TAppearance& look, QSize nextLabel, QSize scoreLabel,
                                QSize nameLabel);
