/*
 * Builds the settings of an empty theme, which the reader then overwrites key by key, so whatever
 * a file leaves out keeps the value given here. The constructor names each button and label first
 * of all, because their Section() is put together from that name.
 */
#include "theme/ThemeValues.h"

#include "theme/SkinNames.h"

const std::array<const char*, PopupCount> PopupKeys = {
    "Start",     "Pause", "InitialLevel", "Style",    "Theme", "Open",          "Save", "Language",
    "Languages", "Tools", "None",         "Minimize", "Close", "LandingShadow", "Keys"};
// Matched to PopupKeys by index, not by row: "Open" is entry 5 in both tables.
const std::array<const char*, PopupCount> PopupDefaults = {
    "Start", "Pause",    "Initial level", "Style",          "Theme",
    "Open",  "Save",     "Language",      "Languages",      "Tools",
    "None",  "Minimize", "Close",         "Landing shadow", "Keys"};

std::array<TAreaPaint, 3> DefaultButtonStates() {
    std::array<TAreaPaint, 3> states;
    static constexpr int Brightness[3] = {-32, 0, 32};
    for (int s = 0; s < 3; ++s) {
        TAreaPaint& p = states[s];
        p.BrightnessR = p.BrightnessG = p.BrightnessB = Brightness[s];
        // The first two states share one red gradient and differ only in brightness, -32 against
        // 0; the third has its own.
        p.GradientR = s < 2 ? std::array<std::uint8_t, 4>{255, 176, 0, 0}
                            : std::array<std::uint8_t, 4>{240, 192, 0, 0};
        p.FinalGradientR = {120, 240};
        p.FinalGradientG = {0, 60};
        p.FinalGradientB = {0, 60};
    }
    return states;
}

TThemeValues::TThemeValues() {
    for (int i = 0; i < ButtonCount; ++i) {
        TButtonEx& b = Buttons[i];
        b.Name = QString::fromLatin1(ButtonNames[i]);
        b.Look.Caption = b.Name;
        // Depends on the button order: those from MinimizeB on start hidden.
        b.Look.Visible = i < MinimizeB;
    }
    for (int i = 0; i < CaptionCount; ++i) {
        TTextEx& t = Texts[i];
        t.Name = QString::fromLatin1(TextNames[i]);
        t.Look.Caption = t.Name;
        t.Look.Visible = i != 4 && i != 6; // the high score and the program name are hidden
        t.Look.Font.Size = 12;
    }
    for (int i = 0; i < ValueCount; ++i) {
        TLabelEx& l = Values[i];
        l.Name = QString::fromLatin1(TextNames[i]);
        // Values take their names from TextNames too, so index 4 is again the high score, hidden
        // like its caption.
        l.Look.Visible = i != 4;
        l.Look.Font.Size = 16;
    }
    for (int i = 0; i < PopupCount; ++i)
        Popup[i] = QString::fromLatin1(PopupDefaults[i]);
    for (int i = 0; i < NoticeTextCount; ++i)
        Notices[i] = QString::fromUtf8(NoticeDefaults[i]);
}
