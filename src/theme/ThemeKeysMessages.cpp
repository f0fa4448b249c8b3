// The keys of the notices over the field ("Messages": their look; "Notices": their texts,
// also in language files), of the timed modes' clock ("Clock") and of the theme's own sound
// files ("Sounds").
#include "theme/ThemeKeys.h"

namespace {
using V = TThemeValues;
} // namespace

void AddMessageKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder look(keys, QStringLiteral("Messages"));
    look.Bool("Visible", [](V& v) { return &v.Messages.Visible; });
    look.String("FontName", [](V& v) { return &v.Messages.FontName; }).EmptyMeansDefault = true;
    look.Int(
        "Size", [](V& v) { return &v.Messages.FontSize; }, 6, 72);
    look.Colour("Color", [](V& v) { return &v.Messages.FontColor; });
    look.Bool("Bold", [](V& v) { return &v.Messages.Bold; });
    look.Bool("Italic", [](V& v) { return &v.Messages.Italic; });
    look.Colour("PanelColor", [](V& v) { return &v.Messages.PanelColor; });
    look.Int(
        "PanelOpacity", [](V& v) { return &v.Messages.PanelOpacity; }, 0, 100);

    TKeyAdder clock(keys, QStringLiteral("Clock"));
    clock.Bool("Visible", [](V& v) { return &v.Clock.Visible; });
    clock.String("FontName", [](V& v) { return &v.Clock.FontName; }).EmptyMeansDefault = true;
    clock.Int(
        "Size", [](V& v) { return &v.Clock.FontSize; }, 6, 72);
    clock.Colour("Color", [](V& v) { return &v.Clock.FontColor; });
    clock.Bool("Bold", [](V& v) { return &v.Clock.Bold; });
    clock.Bool("Italic", [](V& v) { return &v.Clock.Italic; });
    clock.Bool("Bottom", [](V& v) { return &v.Clock.Bottom; });
    clock.Colour("PanelColor", [](V& v) { return &v.Clock.PanelColor; });
    clock.Int(
        "PanelOpacity", [](V& v) { return &v.Clock.PanelOpacity; }, 0, 100);

    TKeyAdder texts(keys, QStringLiteral("Notices"));
    for (int i = 0; i < NoticeTextCount; ++i) {
        TThemeKey& k =
            texts.String(QString::fromLatin1(NoticeKeys[i]), [i](V& v) { return &v.Notices[i]; });
        k.EmptyMeansDefault = true; // a missing or empty text keeps the current one
        k.Language = true;
    }

    TKeyAdder sounds(keys, QStringLiteral("Sounds"));
    for (int i = 0; i < SoundCount; ++i)
        sounds.String(QString::fromLatin1(SoundKeys[i]), [i](V& v) { return &v.Sounds[i]; });
}
