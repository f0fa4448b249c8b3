#pragma once
// Everything a theme file sets, as plain values: the game settings, the window, the playfield
// geometry, the background paint, the picture files, the skin records of the buttons and the
// labels, and the popup-menu texts. The theme reader fills it and the writer writes it; the
// window applies it. Defaults are those of an empty theme.
#include "platform/Color.h"
#include "render/Appearance.h"
#include "render/BackgroundLook.h"
#include "render/CellPictures.h"
#include "render/ModeClock.h"
#include "render/NoticeOverlay.h"
#include "theme/DefaultLayout.h"
#include "theme/ThemeMessages.h"
#include "theme/ThemeWindow.h"

#include <QString>
#include <array>
#include <cstdint>

// The font of a button or label as a theme gives it.
struct TControlFont {
    QString Name = QStringLiteral("Tahoma");
    int Size = 8; // points
    TColor Color = clWindowText;
    bool Bold = false;
    bool Italic = false;
};

// The place, text and font of a button or label.
struct TControlLook {
    QString Caption;
    bool Visible = true;
    int Left = 0, Top = 0;
    int Width = 0, Height = 0; // buttons only; labels take the size of their text
    TControlFont Font;
};

// The paint of the three button states before a theme changes it.
std::array<TAreaPaint, 3> DefaultButtonStates();

// The skin of one speed button: states 1 normal, 2 under the mouse, 3 pressed.
struct TButtonEx {
    QString Name;      // "Start" ... "Menu"; the section is "Button" + Name
    TControlLook Look; // the button itself
    bool Transparent = false;
    bool Rectangle = true;
    int Shadow = 1; // 0..2
    TColor ShadowColor = 0;
    bool Contour = false;
    TColor ContourColor = 0;
    int Generator = 0;
    // Brightness, gradient and duotone of each state (their Generator is unused).
    std::array<TAreaPaint, 3> State = DefaultButtonStates();
    std::array<QString, 3> Figure; // picture files of the three states

    QString Section() const { return QStringLiteral("Button") + Name; }
};

// The skin of one caption label.
struct TTextEx {
    QString Name; // "Score" ... "Next", and the program's name; the section is "Text" + Name
    TControlLook Look;
    bool Painted = false; // set when the caption was painted into the background
    int Shadow = 0;       // 0..2
    TColor ShadowColor = 0;
    bool Contour = false;
    TColor ContourColor = 0;

    QString Section() const { return QStringLiteral("Text") + Name; }
};

// The skin of one value label.
struct TLabelEx {
    QString Name; // "Score" ... "HighScore"; the section is "Value" + Name
    TControlLook Look;
    int Format = 0; // number format 0..9
    int Shadow = 0; // 0..2
    TColor ShadowColor = 0;
    bool Contour = false;
    TColor ContourColor = 0;
    std::array<QString, 10> Figure; // picture files of the digits 0..9

    QString Section() const { return QStringLiteral("Value") + Name; }
};

// The popup-menu texts, in the order of PopupKeys.
constexpr int PopupCount = 15;
extern const std::array<const char*, PopupCount> PopupKeys;     // "Start", "Pause", ...
extern const std::array<const char*, PopupCount> PopupDefaults; // "Start", "Pause", ...

struct TThemeValues {
    TThemeValues();

    // Game settings. GameType is 0..2 (the file holds 1..3).
    int GameType = 0;
    bool Person = true, Figures = true, Bombs = true;
    int InitialLevel = 1;

    TThemeWindow Window;
    TAppearance Look;
    TBackgroundLook Background;

    // "PicturesPath" as resolved against the theme's and the program's folders.
    QString PicturesPath;
    std::array<QString, FigurePictureCount> FigureFiles; // cell pictures of colours 1..33
    std::array<QString, PersonPictureCount> PersonFiles; // the person (two) and the bomb

    std::array<TButtonEx, ButtonCount> Buttons;
    std::array<TTextEx, CaptionCount> Texts;
    std::array<TLabelEx, ValueCount> Values;
    std::array<QString, PopupCount> Popup;

    // The notices over the field: their look and their texts (texts also in language files).
    TNoticeLook Messages;
    TClockLook Clock;
    std::array<QString, NoticeTextCount> Notices;
    // Sound files the theme names instead of the built-in ones (empty: the built-in one).
    std::array<QString, SoundCount> Sounds;
};
