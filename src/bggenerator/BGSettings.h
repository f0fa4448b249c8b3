#pragma once
// Everything the generator's layers read: the texts of the numeric edits as typed, the down
// state of the check buttons and the colours of the colour panels, under the names of their
// controls. The window copies its controls into this record before a layer paints and the
// written-back texts out of it afterwards, so the pipeline runs (and is tested) without it.
#include "platform/Color.h"

#include <QString>

constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);

struct BGSettings {
    int GradientType = 0; // 0 random field or four colours, 1 the three-colour gradient

    // Size, four-colour base, border 1 and texture.
    QString WidthE, HeightE;
    bool Border1TB = false;
    TColor ColorBP = clBlack;
    QString BorderE = QStringLiteral("1");
    TColor Color1P1 = RGB(0, 192, 0), Color2P1 = clYellow, Color3P1 = clYellow, Color4P1 = clRed;
    bool Colors4TB = false;
    QString TransparencyE, ReliefE, TextureE;

    // The three-colour gradient and border 2.
    TColor Color1P2 = clYellow, Color2P2 = clRed, Color3P2 = clMaroon;
    bool Colors3TB = true, RadialTB = true, LinearTB = false, DoubleTB = false;
    QString XE = QStringLiteral("50"), YE = QStringLiteral("50"), DirectionE = QStringLiteral("0");
    bool Border2TB = false;
    QString Border2W1E = QStringLiteral("5"), Border2B1E = QStringLiteral("64"),
            Border2W2E = QStringLiteral("5"), Border2B2E = QStringLiteral("128"),
            Border2W3E = QStringLiteral("5"), Border2B3E = QStringLiteral("-64"),
            Border2W4E = QStringLiteral("5"), Border2B4E = QStringLiteral("-128"),
            SmoothnessE = QStringLiteral("5"), Border2B5E = QStringLiteral("0"),
            Border2B6E = QStringLiteral("0"), Border2B7E = QStringLiteral("0");

    // Ellipse, strip and the duotone colours.
    bool EllipseTB = false;
    QString BrightnessEE = QStringLiteral("64"), WidthEE, HeightEE, XEE, YEE,
            AngleEE = QStringLiteral("45");
    bool StripTB = false;
    QString StripBrightnessE = QStringLiteral("64"), StripWidthE, StripXE, StripYE,
            StripAngleE = QStringLiteral("45");
    TColor Color1P3 = RGB(255, 128, 0), Color2P3 = clYellow;

    // Placing pictures, and the text layer with the font of its font dialog.
    QString XPasteToE = QStringLiteral("0"), YPasteToE = QStringLiteral("0");
    QString TextE = QStringLiteral("Start");
    bool PreviewTB = false;
    TColor ColorTP = clWhite;
    QString FontName = QStringLiteral("Tahoma");
    int FontSize = 8; // points
    bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikeOut = false;
    QString XTE, YTE, OrientationE = QStringLiteral("0");
    bool CenterTB = false;
    QString ReliefTE = QStringLiteral("0"), BTE = QStringLiteral("64"), CWE = QStringLiteral("1");
    TColor CCP = clBlack;
    QString ShadowE = QStringLiteral("64"), ShadowXE = QStringLiteral("2"),
            ShadowYE = QStringLiteral("2"), ShadowSE = QStringLiteral("1"),
            ShadowBE = QStringLiteral("1");

    bool operator==(const BGSettings&) const = default;
};
