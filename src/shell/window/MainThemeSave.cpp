// Saving the window's look as a theme: the theme in use as read, with what the window changed
// since (places, sizes, fonts and captions of buttons and labels, the game settings, the cell
// style, the visual style, the menu texts), written in the saved order.
#include "shell/window/MainUnit.h"

#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "shell/texts/ShellTexts.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeSave.h"

#include <QDir>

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

TThemeValues TMainForm::CurrentTheme() const {
    // The theme as it was read at start-up, not as its file reads now: the file may have been
    // edited, moved or deleted since, and the window shows what it read then.
    TThemeValues values = Theme;
    // Only the picture keys come from the file (their defaults when it is gone): the window
    // keeps the pictures, not their names.
    ReadCopiedKeys(TMemIniFile(LoadedFile, MaxThemeFileSize), values);

    values.GameType = Game.GameType;
    values.Person = Game.Person;
    values.Figures = Game.Figures;
    values.Bombs = Game.Bombs;
    values.InitialLevel = Game.InitialLevel; // the menu's level 13 is written as 12
    TAppearance& a = values.Look;
    a.FigureSize = Look.FigureSize;
    a.FigureGradient = Look.FigureGradient;
    a.ClientWidthS = Look.ClientWidthS;
    a.ClientHeightS = Look.ClientHeightS;
    a.FieldLeft = Look.FieldLeft;
    a.FieldTop = Look.FieldTop;
    a.NextLeft = Look.NextLeft;
    a.NextTop = Look.NextTop;
    a.TableLeft = Look.TableLeft;
    a.TableTop = Look.TableTop;
    if (const QString style = TStyleManager::ActiveStyle(); !style.isEmpty())
        values.Window.StyleName = style;
    values.PicturesPath = PicturesPath;

    for (int i = 0; i < ButtonCount; ++i) {
        values.Buttons[i].Look.Caption = W.Buttons[i]->text();
        CollectLook(*W.Buttons[i], values.Buttons[i].Look, true);
    }
    for (int i = 0; i < CaptionCount; ++i) {
        values.Texts[i].Look.Caption = W.Captions[i]->text();
        CollectLook(*W.Captions[i], values.Texts[i].Look, false);
    }
    for (int i = 0; i < ValueCount; ++i)
        CollectLook(*W.Values[i], values.Values[i].Look, false);
    return values;
}

bool TMainForm::SaveIniFile(const QString& fileName,
                            const std::function<void(TThemeValues&)>& change) {
    if (!LoadedFile.isEmpty() && TMemIniFile(LoadedFile, MaxThemeFileSize).ReadFailed()) {
        // The saved theme would lose everything the window does not hold itself.
        Applier.Notify(ShellText("MessageBoxes", "ThemeInUseUnreadable")
                           .arg(QDir::toNativeSeparators(LoadedFile)));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(fileName);
    TMemIniFile ini(fileName, MaxThemeFileSize);
    if (ini.ReadFailed()) {
        // Its other sections would be lost: the file stays as it is.
        Applier.Notify(ShellText("MessageBoxes", "ThemeFileUnreadable").arg(shown));
        return false;
    }
    TThemeValues values = CurrentTheme();
    if (change)
        change(values);
    WriteThemeOrdered(ini, values);
    Applier.SavePM(ini);
    if (!ini.UpdateFile()) {
        Applier.Notify(ShellText("MessageBoxes", "ThemeNotSaved").arg(shown));
        return false;
    }
    Editor.Saved();
    return true;
}
