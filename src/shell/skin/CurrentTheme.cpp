// The theme the window shows now: the theme in use as read, with what the window changed since
// (places, sizes, fonts and captions of buttons and labels, the game settings, the cell style,
// the visual style).
#include "game/Game.h"
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/SkinnedWindow.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QWidget>

namespace {

// Place, size and font as the widget has them now. Visibility stays as the theme gave it:
// a label painted into the background, or a button shown as a picture, is hidden on screen
// but visible in the theme.
void CollectLook(const QWidget& widget, TControlLook& look, bool withSize) {
    look.Left = widget.x();
    look.Top = widget.y();
    if (withSize) {
        look.Width = widget.width();
        look.Height = widget.height();
    }
    const QFont& font = widget.font();
    look.Font.Name = font.family();
    if (font.pointSize() > 0)
        look.Font.Size = font.pointSize();
    look.Font.Bold = font.bold();
    look.Font.Italic = font.italic();
}

} // namespace

TThemeValues TSkinnedWindow::CurrentTheme(const QString& themeFile,
                                          const QString& picturesPath) const {
    // The theme as it was read at start-up, not as its file reads now: the file may have been
    // edited, moved or deleted since, and the window shows what it read then.
    TThemeValues values = P.Theme;
    // Only the picture keys come from the file (their defaults when it is gone): the window
    // keeps the pictures, not their names.
    ReadCopiedKeys(TMemIniFile(themeFile, MaxThemeFileSize), values);

    values.GameType = P.Game.GameType;
    values.Person = P.Game.Person;
    values.Figures = P.Game.Figures;
    values.Bombs = P.Game.Bombs;
    values.InitialLevel = P.Game.InitialLevel; // the menu's level 13 is written as 12
    TAppearance& a = values.Look;
    a.FigureSize = P.Look.FigureSize;
    a.FigureGradient = P.Look.FigureGradient;
    a.ClientWidthS = P.Look.ClientWidthS;
    a.ClientHeightS = P.Look.ClientHeightS;
    a.FieldLeft = P.Look.FieldLeft;
    a.FieldTop = P.Look.FieldTop;
    a.NextLeft = P.Look.NextLeft;
    a.NextTop = P.Look.NextTop;
    a.TableLeft = P.Look.TableLeft;
    a.TableTop = P.Look.TableTop;
    if (const QString style = TStyleManager::ActiveStyle(); !style.isEmpty())
        values.Window.StyleName = style;
    values.PicturesPath = picturesPath;

    for (int i = 0; i < ButtonCount; ++i) {
        values.Buttons[i].Look.Caption = P.W.Buttons[i]->text();
        CollectLook(*P.W.Buttons[i], values.Buttons[i].Look, true);
    }
    for (int i = 0; i < CaptionCount; ++i) {
        values.Texts[i].Look.Caption = P.W.Captions[i]->text();
        CollectLook(*P.W.Captions[i], values.Texts[i].Look, false);
    }
    for (int i = 0; i < ValueCount; ++i)
        CollectLook(*P.W.Values[i], values.Values[i].Look, false);
    return values;
}
