#pragma once
// The window settings of a theme: client size, colour, border, see-through colour and the
// visual style.
#include "platform/Color.h"

#include <QString>

// The system button-face colour as themes write it (a negative value names a system colour).
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);

struct TThemeWindow {
    TColor Color = clBtnFace;
    bool Border = true;
    TColor TransparentColor = 0;
    bool Transparent = false;
    QString StyleName = QStringLiteral("Carbon");
};
